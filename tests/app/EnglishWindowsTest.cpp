// Every window of the program speaks the language of the installed table: with the English
// table it shows no text that only the Czech table holds and no Czech word written into the
// code; with the Czech table no text that only the English table holds. Each window is saved as
// a picture in both languages.
#include "MainWindowFixture.h"
#include "app/ui/SplashScreen.h"
#include "audio/ui/EffectsPlayerWindow.h"
#include "editor/ui/EditorPage.h"
#include "print/ui/FormattedTextWindow.h"
#include "settings/Cipher.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "theory/ui/NewScaleWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

namespace {

// Texts of the main window that are still in the other language, as "objectName: text": the
// song list's header row shows the names stored in the database file, not language texts.
// The main window's owner empties these lists as the texts move into the language table.
const QSet<QString> mainWindowCzechTextsToFix = {};
const QSet<QString> mainWindowEnglishTextsToFix = {};

// One text a person sees, and where.
struct ShownText {
    QString where; // window class, object name and kind
    QString objectName;
    QString text;
};

// Table texts compare as shown: line breaks as "\n", no mnemonic marks, no outer blanks.
QString normalised(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    text.remove(mnemonic);
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    return text.trimmed();
}

QSet<QString> tableTexts(const char* language) {
    QSet<QString> texts;
    const auto text = DeCryptStream(Cipher::settingsPassword(), language);
    if (!text)
        return texts;
    const LanguageTable table(language, *text);
    for (const QString& line : table.lines().mid(2))
        if (line.size() > 12)
            texts.insert(normalised(line.mid(11, line.size() - 12).replace("#13", "\r")));
    return texts;
}

// A shown text may be a table text with a fixed suffix or prefix (": ", " 1", "...") or several
// texts joined; each of these readings is checked.
QStringList readings(const QString& shown) {
    static const QRegularExpression suffix(QStringLiteral("(\\s*[:.]+|\\s+\\d+:?|\\s*\\(.\\))$"));
    static const QRegularExpression joints(QStringLiteral(":\\s|\\s-\\s|\\n|\\s\\|\\s"));
    QStringList result;
    const QString text = normalised(shown);
    for (const QString& part : QStringList{text} + text.split(joints, Qt::SkipEmptyParts)) {
        QString reading = part.trimmed();
        result << reading;
        for (int i = 0; i < 3; ++i) {
            const QString shorter = QString(reading).remove(suffix).trimmed();
            if (shorter == reading || shorter.isEmpty())
                break;
            result << shorter;
            reading = shorter;
        }
    }
    return result;
}

// Letters of Czech that English words never use.
bool hasCzechLetters(const QString& text) {
    static const QString letters = QString::fromUtf8("áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ");
    for (QChar c : text)
        if (letters.contains(c))
            return true;
    return false;
}

QString className(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className());
}

// Every text of a window that a person can read: titles, captions, tooltips, list and tab items,
// actions and menus, header cells and read-only text columns. Editable fields hold user data.
QVector<ShownText> textsOf(QWidget* window) {
    QVector<ShownText> texts;
    const QString owner = className(window);
    auto add = [&](const QObject* object, const char* kind, const QString& text) {
        if (!normalised(text).isEmpty())
            texts.append({owner + u' ' + object->objectName() + u' ' + QLatin1String(kind),
                          object->objectName(), text});
    };
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w->isWindow())
            add(w, "title", w->windowTitle());
        add(w, "tooltip", w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(w, "label", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(w, "button", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(w, "group", group->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add(w, "placeholder", edit->placeholderText());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w); memo && memo->isReadOnly())
            add(w, "text", memo->toPlainText());
        if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(w, "tab", tabs->tabText(i));
                add(w, "tab tooltip", tabs->tabToolTip(i));
            }
        // Lists of the user's own values (artists, groups) are data, not texts of the program.
        if (auto* combo = qobject_cast<QComboBox*>(w);
            combo && !combo->property("userData").toBool())
            for (int i = 0; i < combo->count(); ++i)
                add(w, "item", combo->itemText(i));
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model() &&
                                                          header->orientation() == Qt::Horizontal &&
                                                          !header->isHidden())
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c))
                    add(header->parentWidget(), "header",
                        header->model()->headerData(c, Qt::Horizontal).toString());
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(w, "menu", menu->title());
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a->isSeparator())
            continue;
        add(a, "action", a->text());
        if (a->toolTip() != a->text().remove(u'&'))
            add(a, "action tooltip", a->toolTip());
    }
    return texts;
}

class WindowsInLanguage : public MainWindowTest {
protected:
    void startIn(const char* language) {
        ASSERT_TRUE(KontrolaNastaveni(SettingsFile::path()));
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "Jazyk", language));
        // The update check fails at once, without the network.
        ASSERT_TRUE(WriteStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
        start();
        ASSERT_TRUE(window && window->startupSucceeded());
        m_language = QString::fromLatin1(language).toLower();
    }

    void collect(QWidget* w) {
        visited.insert(className(w));
        shown += textsOf(w); // before the picture, which lets pending events run
        saveScreenshot(w, QStringLiteral("%1-%2").arg(m_language, className(w)));
    }

    // Triggers the action and collects the window it opens, in a modal loop of its own or not;
    // then closes it.
    void collectOpenedBy(const char* actionName) {
        QAction* a = window->action(QString::fromLatin1(actionName));
        ASSERT_TRUE(a) << actionName;
        ASSERT_TRUE(a->isEnabled()) << actionName;
        collectOpenedBy(actionName, [a] { a->trigger(); });
    }

    // The same for a window that a control other than an action opens.
    void collectOpenedBy(const char* actionName, const std::function<void()>& trigger) {
        bool opened = false;
        QPointer<QWidget> modalWindow;
        QTimer poll;
        poll.setInterval(1);
        const auto collectModal = [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            poll.stop();
            opened = true;
            modalWindow = modal;
            collect(modal);
            QTimer::singleShot(0, modal, &QWidget::close);
        };
        QObject::connect(&poll, &QTimer::timeout, collectModal);
        QList<QWidget*> shownBefore;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shownBefore.append(w);
        poll.start();
        trigger();
        if (poll.isActive())
            collectModal(); // a window shown without a loop of its own is up by now
        // A modeless window (the piano) is simply a new visible top-level window.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (opened || !w->isVisible() || shownBefore.contains(w) || !w->isWindow() ||
                w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
                continue;
            poll.stop();
            opened = true;
            collect(w);
            w->close();
        }
        for (int i = 0; i < 200 && poll.isActive(); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::processEvents();
        poll.stop();
        EXPECT_TRUE(opened) << actionName << " opened no window";
        EXPECT_FALSE(modalWindow && modalWindow->isVisible()) << actionName;
    }

    // Opens the main window and every window it reaches through its actions.
    void openEveryWindow(const char* language) {
        startIn(language);
        if (HasFatalFailure())
            return;
        collect(window.get());
        for (const char* action :
             {"Vzhled_Nastaveni", "Vzhled_Centrovani", "Vzhled_ZahlaviZapati", "Vzhled_Obsah",
              "Vzhled_Nastaveni_Promennych", "Vzhled_Odstranit_Vzhledy",
              "Transpozice_Nastaveni_Transpozice", "Transpozice_Kapodastr", "Program_O_Programu",
              "Program_Klavesove_Zkratky", "Program_Kontrola_Aktualizaci",
              "Program_Nastaveni_Barev", "Transpozice_Klavir", "Transpozice_Temp_Ladeni",
              "Ovladani_Editor_Akordu", "Program_Nastaveni_Karty", "Program_Nastaveni",
              "Program_Seznam_Tagu", "Pisne_HromadnyTisk", "Database_OstranitDB",
              "Database_Nahradit_V_DB", "Database_Statistiky", "Database_HZ_Hodnoceni",
              "Database_HZ_SloupceDva",
              "Pisne_Nova_Pisen", "Pisne_ImportXML", "Database_Export_Import",
              "Transpozice_Hmatniky_Stupnice", "Transpozice_Intervaly", "Transpozice_Kadence",
              "Transpozice_Prehled_Not", "Ovladani_Trenovani_Sluchu",
              "Ovladani_Nastaveni_Metronomu"})
            collectOpenedBy(action);
        // The effects player is not modal: it stays open beside the main window.
        window->action("Ovladani_EfektovyPrehravac")->trigger();
        collect(window->effectsPlayer());
        window->effectsPlayer()->close();
        // The editing page's line, time and picture windows open from its toolbar.
        for (const char* button : {"SpeedButtonLinka", "SpeedButtonTakt", "SpeedButton10"})
            collectOpenedBy(button, [this, button] {
                window->editorPage().tool(QString::fromLatin1(button))->click();
            });
        TSplashScreen splash;
        collect(&splash);
        // The formatted-text window opens from the print preview's text tool (a Shift stroke on
        // a page), which this walk does not draw; it is built the way the preview builds it.
        TForm31 formattedText(window.get());
        formattedText.show();
        collect(&formattedText);
        formattedText.close();
        // The new scale window opens from the fretboards' "Nová stupnice".
        TForm25 newScale(window.get());
        newScale.show();
        collect(&newScale);
        newScale.close();
        for (const auto& box : dialogs.shown) {
            shown.append({QStringLiteral("message box caption"), QString(), box.caption});
            shown.append({QStringLiteral("message box"), QString(), box.text});
        }
    }

    // Fails on every shown text that is (or holds) a text of `foreign`, or that has Czech letters
    // when `czechLetters` is set; texts of the main window on `allowed` are only reported when
    // they no longer occur.
    void expectNone(const QSet<QString>& foreign, bool czechLetters, const QSet<QString>& allowed) {
        QSet<QString> allowedFound;
        for (const ShownText& s : shown) {
            bool wrong = czechLetters && hasCzechLetters(s.text);
            for (const QString& reading : readings(s.text))
                wrong = wrong || foreign.contains(reading);
            if (!wrong)
                continue;
            const QString key = s.objectName + QStringLiteral(": ") + normalised(s.text);
            if (s.where.startsWith("TForm1 ") && allowed.contains(key)) {
                allowedFound.insert(key);
                continue;
            }
            ADD_FAILURE() << "Text of the other language in " << s.where.toStdString() << ": \""
                          << s.text.toStdString() << "\"";
        }
        for (const QString& key : allowed)
            EXPECT_TRUE(allowedFound.contains(key))
                << "no longer in the other language, remove from the list: " << key.toStdString();
    }

    QString m_language;
    QSet<QString> visited;
    QVector<ShownText> shown;
};

// The window classes the sources define.
QSet<QString> windowClassesInSources() {
    QSet<QString> classes;
    const QRegularExpression declaration(QStringLiteral("\\bclass\\s+(TForm\\d+|TSplashScreen)\\b"
                                                        "\\s*(?:final\\s*)?:"));
    QDirIterator it(sourceDir() + "/src", {"*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (auto m = declaration.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
            classes.insert(m.next().captured(1));
    }
    return classes;
}

} // namespace

TEST_F(WindowsInLanguage, EnglishWindowsShowNoCzechOnlyText) {
    openEveryWindow("English");
    if (HasFatalFailure())
        return;

    // Every window class of the program was opened.
    const QSet<QString> classes = windowClassesInSources();
    EXPECT_TRUE(classes.contains("TForm1") && classes.contains("TForm5"));
    for (const QString& c : classes)
        EXPECT_TRUE(visited.contains(c)) << c.toStdString() << " was not opened";

    QSet<QString> czechOnly = tableTexts("Czech");
    czechOnly.subtract(tableTexts("English"));
    ASSERT_GT(czechOnly.size(), 300);
    expectNone(czechOnly, true, mainWindowCzechTextsToFix);
}

TEST_F(WindowsInLanguage, CzechWindowsShowNoEnglishOnlyText) {
    openEveryWindow("Czech");
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(visited.contains("TForm5"));
    QSet<QString> englishOnly = tableTexts("English");
    englishOnly.subtract(tableTexts("Czech"));
    ASSERT_GT(englishOnly.size(), 300);
    expectNone(englishOnly, false, mainWindowEnglishTextsToFix);
}

TEST(WindowTexts, ReadingsFindTableTextsInComposedCaptions) {
    const struct {
        QString shown;
        QString reading;
    } cases[] = {
        {"Proměnná 12:", "Proměnná"},
        {"&Uložit", "Uložit"},
        {"Verze programu: 6.31", "Verze programu"},
        {"Barva 1 - Color1", "Barva"},
        {"Zjišťuji..........", "Zjišťuji"},
        {"Hodnocení (-)", "Hodnocení"},
        {"a\r\nb", "a\nb"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(readings(c.shown).contains(c.reading))
            << c.shown.toStdString() << " " << readings(c.shown).join('|').toStdString();
    EXPECT_FALSE(hasCzechLetters("Show chords (1 - 4)"));
    EXPECT_TRUE(hasCzechLetters("Zobrazit tóny"));
}
