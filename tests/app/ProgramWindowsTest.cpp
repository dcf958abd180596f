// The "Program" menu's windows and links, the real question box and the texts of a failed
// system "open".
#include "MainWindowFixture.h"
#include "app/ui/AboutWindow.h"
#include "app/ui/ShortcutsWindow.h"
#include "app/ui/UpdateCheckWindow.h"
#include "platform/Messages.h"
#include "platform/ui/QtDialogs.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Replaces every carriage return in the language text with a line feed, the separator that
// toPlainText gives back, so a memo's contents can be compared with the text directly.
QString plain(int number) {
    return NM(number).replace(u'\r', u'\n');
}

// A one-page-per-path HTTP server on 127.0.0.1 for the update check.
class PageServer {
public:
    // Answers each request from the pages table: the path is the second space-separated field of
    // the request line, so "GET /update HTTP/1.1" looks up "/update". A known path gets 200 with
    // its body, any other gets 404 with "not found", and every reply closes the connection.
    PageServer() {
        // With no port given, listen takes any free port; the tests check isListening before they
        // rely on it, and url() reads back the port that was taken.
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            // One newConnection signal can stand for several waiting sockets, so the loop drains
            // them all.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                // The socket is the context object, so this handler is dropped when its socket is
                // deleted.
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // value(1) yields an empty array when the request has no second field, and an
                    // empty path is never in the table, so it falls to the 404 branch.
                    const QByteArray path = request.split(' ').value(1);
                    const bool known = pages.contains(path);
                    const QByteArray body = known ? pages.value(path) : "not found";
                    // Content-Length is taken from the body that is really sent, and "Connection:
                    // close" tells the client that the body ends with the connection.
                    socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                                  QByteArray("Content-Type: text/html; charset=utf-8\r\n") +
                                  "Content-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    // disconnectFromHost first writes out any data still pending, so the reply is
                    // not cut short.
                    socket->disconnectFromHost();
                });
                // Each socket frees itself once the client side is gone.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(path);
    }

    QTcpServer server;
    // Request path to HTML body; tests fill it before the update check starts.
    QHash<QByteArray, QByteArray> pages;
};

// Records the addresses that the desktop would open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they were opened, so the last one belongs to the latest action.
    QStringList opened;
public slots:
    // QDesktopServices calls this by the slot name "open" given to setUrlHandler, so the name must
    // stay the same.
    void open(const QUrl& url) { opened << url.toString(); }
};

} // namespace

TEST_F(MainWindowTest, ShortcutOverviewShowsTheThreeKeyListsAndClosesOnEscape) {
    start();
    // The window is found by type among the main window's children, so it must be created with the
    // main window as its parent.
    window->action("Program_Klavesove_Zkratky")->trigger();
    auto* form = window->findChild<TForm33*>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->isModal());
    EXPECT_EQ(form->windowTitle(), NM(100001430));
    // Each memo paired with the language text number it must show.
    const struct {
        QPlainTextEdit* memo;
        int text;
    } columns[] = {{form->Memo1, 100000226}, {form->Memo2, 100000227}, {form->Memo3, 100001595}};
    for (const auto& c : columns) {
        EXPECT_EQ(c.memo->toPlainText(), plain(c.text)) << c.text;
        EXPECT_TRUE(c.memo->isReadOnly());
        // More than one block proves the line breaks survived the conversion from the stored text.
        EXPECT_GT(c.memo->document()->blockCount(), 1) << "line breaks of " << c.text;
    }
    saveScreenshot(form, "ProgramShortcuts");
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());

    // A second trigger must show the same window again rather than create another; the count of
    // one below checks that.
    window->action("Program_Klavesove_Zkratky")->trigger();
    EXPECT_TRUE(form->isVisible()); // the same window again
    EXPECT_EQ(window->findChildren<TForm33*>().size(), 1);
    // Button1 closes the window as Escape does.
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowTest, AboutWindowShowsVersionSystemAndPdfCredit) {
    start();
    window->action("Program_O_Programu")->trigger();
    auto* form = window->findChild<TForm2*>();
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    // The title joins two language texts with a single space.
    EXPECT_EQ(form->windowTitle(), NM(100000229) + " " + NM(100000001));
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(102, 185, 41));
    EXPECT_EQ(form->Label2->text(), "6.31");
    // The expected text goes through systemName as well, so the test passes on any host system.
    EXPECT_EQ(form->Label3->text(), "OS: " + TForm2::systemName(QSysInfo::prettyProductName()));
    EXPECT_EQ(form->Label4->text(),
              "PDF output: Qt PDF writer (QPdfWriter), The Qt Company, LGPL v3");
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()); // fixed size
    saveScreenshot(form, "ProgramAbout");
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
}

// A blank or whitespace-only name becomes "Unknown"; any other name is shown unchanged.
TEST(AboutWindow, SystemNameIsUnknownWhenTheSystemGivesNone) {
    const struct {
        QString pretty;
        QString shown;
    } cases[] = {
        {"", "Unknown"}, {"  ", "Unknown"}, {"Debian GNU/Linux 12", "Debian GNU/Linux 12"}};
    for (const auto& c : cases)
        EXPECT_EQ(TForm2::systemName(c.pretty), c.shown) << c.pretty.toStdString();
}

// Only a form element whose id is exactly that value counts, whatever the letter case of the tag
// and attribute and with double, single or no quotes. A longer id, the same id on a div, the bare
// word and empty text are all rejected.
TEST(UpdateCheckWindow, RecognisesTheUpdateForm) {
    const struct {
        QString html;
        bool update;
    } cases[] = {
        {R"(<html><form id="kobez-lyravox-update" method="post"></form></html>)", true},
        {R"(<FORM action="/x" ID='kobez-lyravox-update'>)", true},
        {R"(<form id=kobez-lyravox-update>)", true},
        {R"(<form id="kobez-lyravox-update-old">)", false},
        {R"(<div id="kobez-lyravox-update"></div>)", false},
        {"kobez-lyravox-update", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TForm34::isUpdatePage(c.html), c.update) << c.html.toStdString();
}

TEST_F(MainWindowTest, UpdateCheckShowsTheUpdatePageOrTheFailureText) {
    start();
    PageServer server;
    ASSERT_TRUE(server.server.isListening());
    server.pages["/update"] =
        R"(<html><body><h1>Kobez Lyravox 6.40</h1><form id="kobez-lyravox-update" action="/get">)"
        R"(<input type="submit" value="Download"></form></body></html>)";
    server.pages["/other"] = "<html><body><h1>Parked domain</h1></body></html>";
    // Takes a free port and closes it again, which leaves an address where connections are
    // refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString unreachable =
        QStringLiteral("http://127.0.0.1:%1/update").arg(closed.serverPort());
    closed.close();

    // Cases: a page with the update form, a 200 page without it, a 404, a refused connection and
    // an empty address; only the first counts as an update.
    const struct {
        QString address;
        bool update;
        const char* screenshot;
    } cases[] = {
        {server.url("/update"), true, "ProgramUpdateFound"},
        {server.url("/other"), false, nullptr},
        {server.url("/missing"), false, nullptr},
        {unreachable, false, nullptr},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // The address is written before each trigger, so the loop relies on the check reading it
        // anew each time.
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", c.address));
        window->action("Program_Kontrola_Aktualizaci")->trigger();
        auto* form = window->findChild<TForm34*>();
        ASSERT_TRUE(form);
        // The spy is made before any events run, and the load needs the event loop, so its signal
        // cannot be missed.
        QSignalSpy finished(form, &TForm34::checkFinished);
        // While loading: the window is up and answers, with the progress text in black.
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->windowTitle(), NM(100001434));
        EXPECT_EQ(form->Label1->text(), NM(100001432) + ": 6.31");
        // The progress text is shown with ten dots after it.
        EXPECT_EQ(form->Label2->text(), NM(100001436) + "..........");
        EXPECT_EQ(form->Label2->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_TRUE(form->WebBrowser1);

        EXPECT_EQ(form->Button1->text(), NM(100000228));
        // Cleared so that only boxes from this load are counted.
        dialogs.shown.clear();

        // wait spins the event loop for up to 10 s until the load reports.
        ASSERT_TRUE(finished.wait(10000));
        // The first argument of the first emission tells whether an update page was found.
        EXPECT_EQ(finished.first().first().toBool(), c.update);
        if (c.update) {
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(form->Label2->isHidden());
            ASSERT_TRUE(form->WebBrowser1);
            EXPECT_TRUE(form->WebBrowser1->toPlainText().contains("Kobez Lyravox 6.40"));
            EXPECT_TRUE(dialogs.shown.isEmpty());
            if (c.screenshot)
                saveScreenshot(form, c.screenshot);
            QTest::mouseClick(form->Button1, Qt::LeftButton); // "Zavřít"
        } else {
            // No large window with one line: the window is closed and a message box says why.
            QApplication::processEvents();
            EXPECT_FALSE(form->isVisible());
            EXPECT_EQ(dialogs.texts(), QStringList{NM(100001418)});
        }
        EXPECT_FALSE(form->isVisible());
        // After every case, success or failure, the window holds no browser.
        EXPECT_FALSE(form->findChild<QTextBrowser*>()); // closing removes the browser
    }
}

TEST_F(MainWindowTest, UpdateCheckClosesOnEscapeWhileLoading) {
    start();
    PageServer server; // answers "not found" once the event loop runs, after the Escape
    ASSERT_TRUE(
        WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", server.url("/update")));
    window->action("Program_Kontrola_Aktualizaci")->trigger();
    auto* form = window->findChild<TForm34*>();
    ASSERT_TRUE(form);
    // Made before the event loop runs, so a report from the stopped load would be caught.
    QSignalSpy finished(form, &TForm34::checkFinished);
    saveScreenshot(form, "ProgramUpdateLoading");
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->findChild<QTextBrowser*>());
    QTest::qWait(300); // time for the server's answer to arrive, had the load gone on
    // The stopped load reports nothing: no failure box after the user closed the window.
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MainWindowTest, WebLinksOpenTheirAddressesWithTheDesktop) {
    start();
    UrlRecorder recorder;
    // Routes https addresses to the recorder, so no real browser opens during the test.
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    // A null shared_ptr with a custom deleter still runs the deleter at scope exit, so the handler
    // is removed even when an ASSERT ends the test early.
    const std::shared_ptr<void> unset(nullptr,
                                      [](void*) { QDesktopServices::unsetUrlHandler("https"); });
    const struct {
        const char* action;
        QString address;
    } cases[] = {
        {"Program_FaceBook", "https://kobez-lyravox.example.org/facebook"},
        {"Program_GooglePlay", "https://kobez-lyravox.example.org/android"},
        {"Program_YouTube", "https://kobez-lyravox.example.org/youtube"},
        {"Program_Navody", "https://kobez-lyravox.example.org/navody"},
        {"Program_Novinky", "https://kobez-lyravox.example.org/novinky"},
    };
    for (const auto& c : cases) {
        QAction* a = window->action(c.action);
        ASSERT_TRUE(a) << c.action;
        EXPECT_TRUE(a->isEnabled()) << c.action;
        a->trigger();
        // value(size - 1) is the latest address, or an empty string when nothing was opened, so a
        // missing opening fails the comparison without going out of range.
        EXPECT_EQ(recorder.opened.value(recorder.opened.size() - 1), c.address) << c.action;
    }
    // Exactly one opening per action, with nothing extra.
    EXPECT_EQ(recorder.opened.size(), 5);
    EXPECT_TRUE(dialogs.shown.isEmpty()); // a successful opening shows nothing
}

TEST_F(MainWindowTest, ProgramColoursAreRefusedWhileTheDatabaseIsUnsaved) {
    start();
    // This call leaves the database unsaved, as the assertion below confirms.
    window->database().NezalohovanaDB();
    ASSERT_FALSE(window->database().isSaved());
    window->action("Program_Nastaveni_Barev")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList{NM(100001513)});
    // The refusal only shows a box; the main window stays open.
    EXPECT_TRUE(window->isVisible());
}

// Codes 0, 2, 3, 26, 31 and 32 have their own texts; 1, 33 and -1 show that every other code gets
// the generic text.
TEST(FailedOpening, TextsByCode) {
    const struct {
        int code;
        QString text;
    } cases[] = {
        {0, "The operating system is out of memory or resources."},
        {2, "The specified file was not found."},
        {3, "The specified path was not found."},
        {26, "A sharing violation occurred."},
        {31, "There is no application associated with the given filename extension."},
        {32, "Windows 95 only: The specified dynamic-link library was not found."},
        {1, "Unknown error during executing file."},
        {33, "Unknown error during executing file."},
        {-1, "Unknown error during executing file."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VratChybovouHlasku(c.code), c.text) << c.code;
}

// A missing file in an existing folder gives code 2; a missing folder gives code 3.
TEST(FailedOpening, MissingFileReportsCodeTwo) {
    TempProgramFolder folder;
    const struct {
        QString file;
        int code;
    } cases[] = {
        {folder.path("SETTINGS", "missing.mp3"), 2},
        {folder.root() + "/NOFOLDER/missing.mp3", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OtevriVychozimProgramem(c.file), c.code) << c.file.toStdString();
}

TEST_F(MainWindowTest, RealQuestionBoxCarriesLanguageCaptionsAndFocusesTheDefault) {
    start();
    QtDialogs qt;
    // Swaps in the real Qt dialogs so that a true QMessageBox appears; the fixture's scripted
    // dialogs are put back after the call.
    Dialogs::install(&qt);
    struct Seen {
        bool found = false;
        QString yesText, noText, caption, text;
        bool yesDefault = false, yesFocused = false;
    } seen;
    QElapsedTimer clock;
    clock.start();
    QTimer probe;
    // A zero interval fires whenever the event loop is idle, including inside the message box's
    // own modal loop, which is where the inspection happens.
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Inspect once the box is up and active; never hang: after 5 s close any box.
        if (!box || !box->isActiveWindow()) {
            if (clock.elapsed() > 5000) {
                probe.stop();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                        b->reject();
            }
            return;
        }
        probe.stop();
        seen.found = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        // Missing Yes or No buttons leave the texts empty and the box is rejected, so the
        // assertions fail instead of the test hanging.
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* no = box->button(QMessageBox::No);
        if (yes && no) {
            seen.yesText = yes->text();
            seen.noText = no->text();
            seen.yesDefault = box->defaultButton() == yes;
            seen.yesFocused = QApplication::focusWidget() == yes;
            // Clicking No makes the call return No, which shows that the result comes from the
            // button pressed and not from the default.
            no->click();
        } else {
            box->reject();
        }
    });
    probe.start();
    const MsgResult result = MujMessageDlg("Caption", "Question?", MsgType::Confirmation,
                                           MsgButton::Yes | MsgButton::No, MsgResult::Yes, 0);
    // Stops the probe in case the box never appeared.
    probe.stop();
    Dialogs::install(&dialogs);
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.caption, "Caption");
    EXPECT_EQ(seen.text, "Question?");
    EXPECT_EQ(seen.yesText, NM(100001114));
    EXPECT_EQ(seen.noText, NM(100001115));
    EXPECT_TRUE(seen.yesDefault);
    EXPECT_TRUE(seen.yesFocused);
    EXPECT_EQ(result, MsgResult::No);
}

#include "ProgramWindowsTest.moc"
