/*
 * Runs the XML import window. The constructor builds the element-name fields, the command buttons,
 * the import grid and the progress row, loads the stored values from the settings file and leaves
 * the window idle. An import starts either from a chosen file or from a web address. A download is
 * collected in memory, written to a temporary file and handed to importFile, which reads the file
 * on a QThread worker that reports progress through queued calls. While m_importing is set, every
 * control except the abort button is disabled and the window refuses to close. importFinished
 * loads the rows into the grid and returns the window to idle, after which the rows can be
 * appended to the host or saved as a new database.
 */
#include "exchange/ui/XmlImportWindow.h"

#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongTexts.h"
#include "exchange/ui/SongRecordGrid.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/ProgramFolder.h"
#include "platform/StringTableModel.h"
#include "platform/ui/StringGrid.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Section of the settings file that holds the element names, the web address and the repair check
// box.
const char Section[] = "Nastaveni";
// Name of the temporary file in the TEMP folder that a download is written to; importFinished
// deletes it after every import.
const char DownloadFile[] = "XML_URL_TEMPFILE_FOR_DELETE.xml";
// Transfer timeout of 30000 ms, so a download that transfers no data for 30 seconds ends with an
// error.
constexpr int DownloadTimeoutMs = 30000;

QPushButton* button(QWidget* parent, const char* name, int text) {
    auto* b = new QPushButton(NM(text), parent);
    b->setObjectName(name);
    // With autoDefault off, none of these buttons becomes the dialog's default button, so pressing
    // Enter in a field does not click one.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* field(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

} // namespace

TForm35::TForm35(const QString& settingsFile, XmlImportHost& host, QWidget* parent)
    : QDialog(parent), m_settingsFile(settingsFile), m_host(host) {
    setObjectName("TForm35");
    setWindowTitle(NM(XmlSongTexts::ImportTitle));
    Edit5 = field(this, "Edit5");
    Edit1 = field(this, "Edit1");
    Edit2 = field(this, "Edit2");
    Edit3 = field(this, "Edit3");
    Edit7 = field(this, "Edit7");
    Edit6 = field(this, "Edit6");
    CheckBox1 = new QCheckBox(NM(XmlSongTexts::RepairTags), this);
    CheckBox1->setObjectName("CheckBox1");
    Button6 = button(this, "Button6", XmlSongTexts::OpenAndImport);
    Button2 = button(this, "Button2", XmlSongTexts::OpenUrlAndImport);
    Button7 = button(this, "Button7", XmlSongTexts::Abort);
    Button5 = button(this, "Button5", XmlSongTexts::Original);
    Button3 = button(this, "Button3", XmlSongTexts::AppendSelected);
    Button4 = button(this, "Button4", XmlSongTexts::Save);
    Button8 = button(this, "Button8", XmlSongTexts::Ok);
    Button1 = button(this, "Button1", XmlSongTexts::Cancel);
    AdvStringGrid1 = SongRecordGrid::create(this, "AdvStringGrid1");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    Label6 = new QLabel(this);
    Label6->setObjectName("Label6");

    auto* names = new QFormLayout;
    names->addRow(NM(XmlSongTexts::SongElementLabel) + " *", Edit5);
    names->addRow(NM(XmlSongTexts::SongTextLabel) + " *", Edit1);
    names->addRow(NM(XmlSongTexts::TitleLabel) + " *", Edit2);
    names->addRow(NM(XmlSongTexts::ArtistLabel) + " *", Edit3);
    auto* repair = new QHBoxLayout;
    repair->addWidget(CheckBox1);
    auto* hint = new QLabel(NM(XmlSongTexts::RepairHint), this);
    hint->setObjectName("Label5");
    repair->addWidget(hint, 1);
    names->addRow(repair);
    names->addRow(NM(XmlSongTexts::AddressLabel), Edit7);
    auto* example = new QLabel(NM(XmlSongTexts::UrlExample), this);
    example->setObjectName("Label7");
    example->setEnabled(false);
    names->addRow(QString(), example);
    auto* commands = new QHBoxLayout;
    for (QPushButton* b : {Button6, Button2, Button7, Button5})
        commands->addWidget(b);
    commands->addStretch();
    auto* progress = new QHBoxLayout;
    progress->addWidget(Label6, 1);
    progress->addWidget(ProgressBar1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Button3);
    bottom->addSpacing(16);
    auto* nameLabel = new QLabel(NM(XmlSongTexts::NewDatabaseName) + ":", this);
    nameLabel->setBuddy(Edit6);
    bottom->addWidget(nameLabel);
    bottom->addWidget(Edit6);
    bottom->addWidget(Button4);
    bottom->addStretch();
    bottom->addWidget(Button8);
    bottom->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addLayout(commands);
    layout->addWidget(AdvStringGrid1, 1);
    layout->addLayout(progress);
    layout->addLayout(bottom);
    resize(900, 620);

    connect(Button6, &QPushButton::clicked, this, [this] { ImportXML(false); });
    connect(Button2, &QPushButton::clicked, this, [this] { ImportXML(true); });
    connect(Button7, &QPushButton::clicked, this, &TForm35::abortImport);
    connect(Button5, &QPushButton::clicked, this, &TForm35::PuvodniHodnoty);
    connect(Button3, &QPushButton::clicked, this, &TForm35::appendSelectedSongs);
    connect(Button4, &QPushButton::clicked, this, &TForm35::saveAsNewDatabase);
    // OK stores the fields in the settings before accepting. OtevritImportXML restores the earlier
    // values only when the result is not Accepted.
    connect(Button8, &QPushButton::clicked, this, [this] {
        UlozitZnacky();
        accept();
    });
    connect(Button1, &QPushButton::clicked, this, &TForm35::reject);

    // The built-in values are set first and the stored ones then replace them. Each stored key
    // falls back to the same built-in name, but the check box falls back to checked while
    // PuvodniHodnoty unchecks it.
    PuvodniHodnoty();
    Edit5->setText(ReadStringC(m_settingsFile, Section, "XMLSong", "song"));
    Edit1->setText(ReadStringC(m_settingsFile, Section, "XMLSsongtext", "songtext"));
    Edit2->setText(ReadStringC(m_settingsFile, Section, "XMLTitle", "title"));
    Edit3->setText(ReadStringC(m_settingsFile, Section, "XMLGroupname", "groupname"));
    Edit7->setText(ReadStringC(m_settingsFile, Section, "XMLURL", ""));
    CheckBox1->setChecked(ReadBoolC(m_settingsFile, Section, "XMLCheck", true));
    ZapniTlacitka();
}

// Sets the abort flag so the worker stops at its next check and aborts a running download. It then
// waits, because the worker thread reads m_abort through this window and must not outlive it.
TForm35::~TForm35() {
    m_abort = true;
    if (m_reply)
        m_reply->abort();
    if (m_worker)
        m_worker->wait();
}

// The field values are taken before exec so that Cancel, Escape or closing the window puts them
// back; the database name in Edit6 is not among them.
int TForm35::OtevritImportXML(bool mobile) {
    m_mobileFirst = mobile;
    const QStringList remembered{Edit5->text(), Edit1->text(), Edit2->text(), Edit3->text(),
                                 Edit7->text()};
    const bool check = CheckBox1->isChecked();
    const int result = exec();
    if (result != QDialog::Accepted) {
        Edit5->setText(remembered[0]);
        Edit1->setText(remembered[1]);
        Edit2->setText(remembered[2]);
        Edit3->setText(remembered[3]);
        Edit7->setText(remembered[4]);
        CheckBox1->setChecked(check);
    }
    return result;
}

void TForm35::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // While an import runs, a new showing keeps the grid as it is. Otherwise the grid is emptied
    // to its header row and the database name is cleared.
    if (m_importing)
        return;
    SongRecordGrid::setTable(AdvStringGrid1, StringTable());
    Edit6->clear();
    ZapniTlacitka();
}

void TForm35::closeEvent(QCloseEvent* event) {
    // A running import must be aborted first; reject below likewise ignores Escape while
    // importing.
    if (m_importing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TForm35::reject() {
    if (!m_importing)
        QDialog::reject();
}

// Resets to the built-in element names, clears the web address and the database name, and unchecks
// repair. Nothing is written to the settings until OK.
void TForm35::PuvodniHodnoty() {
    Edit1->setText("songtext");
    Edit2->setText("title");
    Edit3->setText("groupname");
    Edit5->setText("song");
    Edit6->clear();
    Edit7->clear();
    CheckBox1->setChecked(false);
}

void TForm35::UlozitZnacky() {
    WriteStringC(m_settingsFile, Section, "XMLSong", Edit5->text());
    WriteStringC(m_settingsFile, Section, "XMLSsongtext", Edit1->text());
    WriteStringC(m_settingsFile, Section, "XMLTitle", Edit2->text());
    WriteStringC(m_settingsFile, Section, "XMLGroupname", Edit3->text());
    WriteStringC(m_settingsFile, Section, "XMLURL", Edit7->text());
    WriteBoolC(m_settingsFile, Section, "XMLCheck", CheckBox1->isChecked());
}

// The idle state: m_importing is cleared, everything except abort is enabled, and the status and
// progress bar are cleared and hidden.
void TForm35::ZapniTlacitka() {
    m_importing = false;
    Button7->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Button6, Button2, Button5, Button3, Button4,
                                                      Button8, Button1, Edit5, Edit1, Edit2, Edit3,
                                                      Edit7, CheckBox1, Edit6})
        w->setEnabled(true);
    Label6->clear();
    ProgressBar1->setValue(0);
    ProgressBar1->hide();
}

// The importing state: the abort flag from the previous import is cleared, the grid is emptied,
// and abort is the only enabled command.
void TForm35::enterImportingState() {
    m_importing = true;
    m_abort = false;
    SongRecordGrid::setTable(AdvStringGrid1, StringTable());
    for (QWidget* w : std::initializer_list<QWidget*>{Button6, Button2, Button5, Button3, Button4,
                                                      Button8, Button1, Edit5, Edit1, Edit2, Edit3,
                                                      Edit7, CheckBox1, Edit6})
        w->setEnabled(false);
    Button7->setEnabled(true);
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

XmlElementNames TForm35::names() const {
    // The names are trimmed, so spaces typed around a name do not become part of the element name.
    return {Edit5->text().trimmed(), Edit1->text().trimmed(), Edit2->text().trimmed(),
            Edit3->text().trimmed()};
}

void TForm35::ImportXML(bool fromWeb) {
    if (m_importing)
        return;
    // Both ways of importing need all the element names; a web import also needs a non-blank
    // address.
    if (!names().complete() || (fromWeb && Edit7->text().trimmed().isEmpty())) {
        SMS(NM(XmlSongTexts::FillNames));
        return;
    }
    if (fromWeb) {
        startDownload(Edit7->text().trimmed());
        return;
    }
    FileDialogRequest request;
    request.caption = NM(XmlSongTexts::ImportTitle);
    request.directory = ProgramFolder::path("XML");
    // Both kinds can be read; the kind of the command that opened the window is listed first,
    // so that its files are shown at once.
    request.filter = m_mobileFirst ? "*.akly|*.akly|*.xml|*.xml" : "*.xml|*.xml|*.akly|*.akly";
    const QString path = Dialogs::instance().openFileName(request);
    if (path.isEmpty())
        return;
    importFile(path);
}

void TForm35::importFile(const QString& path) {
    // startDownload has already entered the importing state, so only an import of a chosen file
    // enters it here.
    if (!m_importing)
        enterImportingState();
    const XmlElementNames elementNames = names();
    const bool repair = CheckBox1->isChecked();
    // A new result object is shared with the worker, which fills it. importFinished reads it only
    // after the thread has finished.
    auto result = std::make_shared<XmlImportResult>();
    m_result = result;
    // The worker touches no control: its progress is posted to the window's thread.
    const auto progress = [this](const QString& status, int percent) {
        QMetaObject::invokeMethod(
            this,
            [this, status, percent] {
                if (!status.isEmpty())
                    Label6->setText(status);
                ProgressBar1->setValue(percent);
            },
            Qt::QueuedConnection);
    };
    // The worker gets copies of the path, the names, the repair flag, the result pointer and the
    // progress function. It reads m_abort through this window, so a store by abortImport is seen
    // at readFile's next check.
    m_worker = QThread::create([=, this] {
        *result = XmlSongImport::readFile(path, elementNames, repair, &m_abort, progress);
    });
    // finished is emitted from the worker thread, so this connection is queued and importFinished
    // runs on the window's thread.
    connect(m_worker, &QThread::finished, this, &TForm35::importFinished);
    m_worker->start();
}

void TForm35::waitForImport() {
    // Waiting alone does not end the import: the queued finished signal has to be processed before
    // importFinished clears m_importing. During a download m_worker is null, so only event
    // processing moves the import on.
    while (m_importing) {
        if (m_worker)
            m_worker->wait();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void TForm35::importFinished() {
    if (m_worker) {
        // The thread object is deleted later and the pointer is cleared, so abortImport and the
        // destructor no longer wait on it.
        m_worker->deleteLater();
        m_worker = nullptr;
    }
    // Runs after every import, including one from a chosen file, where the temporary file may not
    // exist.
    deleteDownload();
    // If there is no result object, an empty result is used.
    const XmlImportResult result = m_result ? *m_result : XmlImportResult{};
    m_result.reset();
    // The grid gets the rows that were read even when the read failed or was aborted.
    StringTable table = XmlSongDatabase::tableOf(result.rows);
    SongRecordGrid::setTable(AdvStringGrid1, std::move(table));
    ZapniTlacitka();
    // importEnded is emitted once the window is idle again, before any message is shown.
    emit importEnded();
    if (!result.parsed) {
        if (!result.error.isEmpty())
            SMS(result.error);
        return;
    }
    SMS(NM(XmlSongTexts::ReadingEnded));
    SMS(XmlSongImport::summary(result));
}

void TForm35::abortImport() {
    // The flag is set before the reply is aborted, so downloadFinished reports an abort and not a
    // network failure.
    m_abort = true;
    if (m_reply) {
        m_reply->abort(); // its finished handler returns the window to idle
        return;
    }
    // The worker stops at its next check point; the window waits for it so that no second
    // import can start beside it.
    if (m_worker)
        m_worker->wait();
}

void TForm35::startDownload(const QString& address) {
    // QUrl::fromUserInput gives a bare host name a scheme and turns a local path into a file URL,
    // which is refused below.
    const QUrl url = QUrl::fromUserInput(address);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        SMS(NM(XmlSongTexts::OnlyWebAddresses));
        return;
    }
    enterImportingState();
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // Redirects are followed only when they do not downgrade from https to http, and at most 5 are
    // followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(DownloadTimeoutMs);
    m_downloaded.clear();
    m_downloadTooLarge = false;
    m_reply = m_network->get(request);
    // Data is collected as it arrives. Once it exceeds MaxBytes the reply is aborted and flagged,
    // so downloadFinished reports the file as too large.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        m_downloaded += m_reply->readAll();
        if (m_downloaded.size() > XmlSongImport::MaxBytes) {
            m_downloadTooLarge = true;
            m_reply->abort();
        }
    });
    // Whole kilobytes are shown, for example 1536 bytes as "1 kB". The total is ignored.
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64) {
        if (received > 0)
            Label6->setText(QString::number(received / 1024) + " kB");
    });
    connect(m_reply, &QNetworkReply::finished, this, &TForm35::downloadFinished);
}

void TForm35::downloadFinished() {
    // m_reply is cleared first so that abortImport and the destructor no longer touch this reply.
    // deleteLater keeps it usable for the rest of this handler.
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    // An abort is checked first, then the size limit, then a network error; each one returns the
    // window to idle without importing.
    if (m_abort) {
        ZapniTlacitka();
        SMS(NM(XmlSongTexts::ImportAborted));
        return;
    }
    if (m_downloadTooLarge) {
        ZapniTlacitka();
        SMS(NM(XmlSongTexts::FileTooLarge) + " " + reply->url().toString());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        ZapniTlacitka();
        SMS(NM(XmlSongTexts::DownloadFailed));
        return;
    }
    // Picks up any bytes that readyRead has not yet delivered.
    m_downloaded += reply->readAll();
    const QString path = ProgramFolder::path("TEMP", DownloadFile);
    QDir().mkpath(ProgramFolder::path("TEMP"));
    // QSaveFile replaces the target only on commit, so a failed write leaves no partial file at
    // the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_downloaded) != m_downloaded.size() ||
        !file.commit()) {
        ZapniTlacitka();
        SMS(NM(XmlSongTexts::FileMissing));
        return;
    }
    // The buffer is freed before the import starts. importFile keeps the importing state that
    // startDownload entered.
    m_downloaded.clear();
    importFile(path);
}

void TForm35::deleteDownload() {
    const QString path = ProgramFolder::path("TEMP", DownloadFile);
    if (QFile::exists(path))
        QFile::remove(path);
}

void TForm35::appendSelectedSongs() {
    // Fewer than 2 rows means the grid holds only the header row.
    if (AdvStringGrid1->stringModel()->gridRowCount() < 2) {
        SMS(NM(XmlSongTexts::NoSongRows));
        return;
    }
    const QList<int> selected = AdvStringGrid1->selectedRowsShown();
    if (selected.isEmpty()) {
        SMS(NM(XmlSongTexts::NoSelection));
        return;
    }
    // The question shows the number of selected rows and offers Yes as the default; any other
    // answer appends nothing.
    if (MujMessageDlg(
            NM(XmlSongTexts::QuestionTitle),
            NM(XmlSongTexts::AppendQuestion) + " (" + QString::number(selected.size()) + ")",
            MsgType::Warning, MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    m_host.appendImportedSongs(SongRecordGrid::songRows(AdvStringGrid1, selected));
    SMS(NM(XmlSongTexts::SongsAppended));
}

void TForm35::saveAsNewDatabase() {
    QList<int> all;
    // Starts at row 1 so the header row is left out.
    for (int row = 1; row < AdvStringGrid1->stringModel()->gridRowCount(); ++row)
        all.append(row);
    const int refusal =
        XmlSongDatabase::saveAsNewDatabase(ProgramFolder::path("DATABASE"), Edit6->text(),
                                           SongRecordGrid::songRows(AdvStringGrid1, all));
    // A result of 0 means the database was saved. The host's database list is refreshed on success
    // and on DatabaseNotSaved, and any other refusal code is shown unchanged as the message text.
    if (refusal == XmlSongTexts::DatabaseNotSaved || refusal == 0)
        m_host.databaseFilesChanged();
    SMS(NM(refusal == 0 ? XmlSongTexts::DatabaseSaved : refusal));
}
