// No dead controls: every enabled action and toolbar button of the main window does something
// a user can see (a window or dialog, a changed state, a written file, an opened page).
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "app/ui/stage/StageController.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "print/ui/PageView.h"
#include "settings/SettingsFile.h"
#include "view/AutoScroll.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Receives the pages and files the program asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    QStringList opened;
public slots:
    void open(const QUrl& url) { opened.append(url.toString()); }
};

// Closes every modal window that comes up while a control runs, remembering its name.
class ModalCloser {
public:
    ModalCloser() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen.append(modal->objectName() + u'/' + modal->windowTitle());
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            }
        });
        timer.start();
    }
    QStringList seen;
    QTimer timer;
};

QByteArray folderHash(const QString& folder) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    for (const QString& path : files) {
        QFile f(path);
        hash.addData(path.toUtf8());
        if (f.open(QIODevice::ReadOnly))
            hash.addData(f.readAll());
    }
    return hash.result().toHex();
}

class LiveControlsTest : public MainWindowTest {
protected:
    // Everything a control could observably change.
    QStringList fingerprint() {
        QStringList f;
        f << QString::number(dialogs.shown.size()) << QString::number(dialogs.fileRequests.size())
          << QString::number(dialogs.chooserTitles.size()) << QString::number(urls.opened.size())
          << QString::number(dialogs.printRequests.size()) << QString::number(modals.seen.size());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                f << QStringLiteral("window:") + w->objectName() + u'/' + w->windowTitle();
        f << QString::number(window->renderCount()) << QString::number(window->currentPage())
          << window->statusText() << window->windowTitle()
          << QString::number(ui().ComboBox2->currentIndex()) << ui().ComboBox6->currentText()
          << ui().ComboBox7->currentText() << QString::number(window->currentSongRow())
          << QString::number(int(window->activeList()))
          << QString::number(window->bothPanelsShown())
          << QString::number(window->database().isSaved())
          << QString::number(ui().AdvStringGrid1->selectedGridRows().size())
          << QString::number(window->stage().autoScroll().wanted())
          << QString::number(ui().PrintPreview1->verticalScrollBar()->value())
          << QString::number(window->fullScreenOn());
        for (QWidget* w :
             std::initializer_list<QWidget*>{ui().Panel22, ui().Panel5, ui().Panel21, ui().ToolBar2,
                                             ui().Panel7, ui().ListBox1})
            f << w->objectName() + QString::number(w->isVisible());
        for (QToolButton* b : ui().Panel13->findChildren<QToolButton*>())
            f << b->objectName() + QString::number(b->isChecked());
        // The metronome shows that it runs on its button beside the tempo bar.
        for (QToolButton* b : ui().Panel4->findChildren<QToolButton*>())
            f << b->objectName() + QString::number(b->isChecked());
        // Menu entries that switch a mode show a check mark.
        for (QAction* a : window->findChildren<QAction*>())
            if (a->isCheckable())
                f << a->objectName() + QString::number(a->isChecked());
        f << ui().RxRichEdit1->toPlainText() << ui().Memo1->toPlainText()
          << ui().RxRichEdit2->toHtml() << QApplication::clipboard()->text();
        for (const char* sub : {"SETTINGS", "LYRAVOX", "DATABASE", "PLAYLIST", "TXT", "XML"})
            f << folderHash(folder.path(sub));
        return f;
    }

    // A fresh window on the template database with the second song selected, so that moving
    // up or down, and every mode change away from the song view, shows.
    void freshWindow() {
        window.reset();
        start();
        ui().AdvStringGrid1->selectGridRow(2, true);
        QApplication::processEvents();
    }

    void expectVisibleEffect(const QString& what, const std::function<void()>& run) {
        SCOPED_TRACE(what.toStdString());
        const QStringList before = fingerprint();
        run();
        QTest::qWait(60); // let modal windows come up and be closed
        QApplication::processEvents();
        EXPECT_TRUE(fingerprint() != before) << what.toStdString() << " did nothing visible";
    }

    UrlRecorder urls;
    ModalCloser modals;
};

TEST_F(LiveControlsTest, EveryEnabledActionDoesSomethingVisible) {
    start();
    QStringList names;
    for (QAction* a : window->findChildren<QAction*>())
        if (!a->objectName().isEmpty() && a->isEnabled() && !a->isSeparator() && !a->menu())
            names.append(a->objectName());
    names.sort();
    ASSERT_GT(names.size(), 20);
    for (const QString& name : names) {
        freshWindow();
        QAction* a = window->action(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        if (a->isEnabled())
            expectVisibleEffect(name, [a] { a->trigger(); });
        window->database().ZalohovanaDB(); // no save question when the window goes
    }
}

TEST_F(LiveControlsTest, EveryEnabledToolbarButtonDoesSomethingVisible) {
    start();
    QStringList names;
    for (QToolButton* b : ui().Panel13->findChildren<QToolButton*>())
        if (b->isEnabled())
            names.append(b->objectName());
    names.sort();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        freshWindow();
        auto* button = ui().Panel13->findChild<QToolButton*>(name);
        ASSERT_NE(button, nullptr);
        if (button->isEnabled())
            expectVisibleEffect(name, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        window->database().ZalohovanaDB();
    }
}

TEST_F(LiveControlsTest, ControlsWithoutTheirFeatureAreDisabled) {
    start();
    // The fretboards button follows its menu command, which exists.
    EXPECT_TRUE(window->speedButton(73)->isEnabled());
    // The delayed start belongs to the player, which is there.
    EXPECT_TRUE(ui().ComboBox1->isEnabled());
    // A button follows its action once the action's command exists.
    EXPECT_TRUE(window->speedButton(30)->isEnabled());
    window->action("Ovladani_Refresh")->setEnabled(false);
    EXPECT_FALSE(window->speedButton(30)->isEnabled());
}

} // namespace

#include "LiveControlsTest.moc"
