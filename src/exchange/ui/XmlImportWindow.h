#pragma once
// `TForm35`, the XML import window: reads the program's XML song file (or the phone
// application's ".akly", a file from a web address, or a foreign XML file whose element names the
// user enters) into an import table on a worker thread; from there the selected songs are
// appended to the open database or the whole table is saved as a new database.

#include "exchange/XmlSongImport.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <atomic>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;
class QThread;
class StringGrid;

// What the import window needs of the main window.
class XmlImportHost {
public:
    virtual ~XmlImportHost() = default;
    // Appends the rows (19 cells each) to the open database as new songs.
    virtual void appendImportedSongs(const QList<QStringList>& rows) = 0;
    // A new database file was written: the database selector lists it.
    virtual void databaseFilesChanged() = 0;
};

class TForm35 : public QDialog {
    Q_OBJECT
public:
    TForm35(const QString& settingsFile, XmlImportHost& host, QWidget* parent = nullptr);
    ~TForm35() override;

    // `OtevritImportXML`: shows the window modally; unless it is closed with "OK" the element
    // names, the web address and the check box get back the values they had before. Opened for
    // the phone application's files (`mobile`), the file chooser shows ".akly" files first.
    int OtevritImportXML(bool mobile = false);

    // `ImportXML`: from a file chosen in the open dialog, or from the web address.
    void ImportXML(bool fromWeb);
    // Starts the import of a file (the worker); the window enters the importing state.
    void importFile(const QString& path);
    bool isImporting() const { return m_importing; }
    // Waits until a running import has ended (tests).
    void waitForImport();

    void PuvodniHodnoty();
    void UlozitZnacky();
    void ZapniTlacitka();
    void appendSelectedSongs();
    void saveAsNewDatabase();
    void abortImport();

    QLineEdit* Edit5; // song element
    QLineEdit* Edit1; // song text element
    QLineEdit* Edit2; // title element
    QLineEdit* Edit3; // artist element
    QLineEdit* Edit7; // web address
    QLineEdit* Edit6; // new database name
    QCheckBox* CheckBox1;
    QPushButton* Button6; // open XML/AKLY and import
    QPushButton* Button2; // import from the web address
    QPushButton* Button7; // abort
    QPushButton* Button5; // original values
    QPushButton* Button3; // append the selected songs
    QPushButton* Button4; // save as a new database
    QPushButton* Button8; // OK
    QPushButton* Button1; // cancel
    StringGrid* AdvStringGrid1;
    QProgressBar* ProgressBar1;
    QLabel* Label6; // status

signals:
    void importEnded();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void enterImportingState();
    XmlElementNames names() const;
    void startDownload(const QString& address);
    void downloadFinished();
    void importFinished();
    void deleteDownload();

    QString m_settingsFile;
    XmlImportHost& m_host;
    bool m_importing = false;
    bool m_mobileFirst = false;
    std::atomic_bool m_abort = false;
    QThread* m_worker = nullptr;
    std::shared_ptr<XmlImportResult> m_result;
    QNetworkAccessManager* m_network = nullptr;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_downloaded;
    bool m_downloadTooLarge = false;
};
