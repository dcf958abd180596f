#pragma once
// TForm34: the update check, which loads the update server's page and shows it; when the page
// cannot be had, the window closes and a message box says so.

#include <QDialog>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPushButton;
class QTextBrowser;
class QVBoxLayout;

class TForm34 : public QDialog {
    Q_OBJECT
public:
    explicit TForm34(QWidget* parent = nullptr);

    QLabel* Label1;       // program version
    QLabel* Label2;       // progress
    QPushButton* Button1; // "Zavřít"
    // The embedded browser; exists from an activation until a failure or the close.
    QTextBrowser* WebBrowser1 = nullptr;

    // True when `html` is the update server's page: it offers the update form.
    static bool isUpdatePage(const QString& html);
    static constexpr int TimeoutMs = 15000;

signals:
    // Loading has finished: the update page is shown (true), or the window was closed and the
    // failure text is about to be shown (false).
    void checkFinished(bool updatePage);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormActivate();
    void loaded(QNetworkReply* reply);
    void fail();
    void removeBrowser();
    void stopLoading();

    QVBoxLayout* m_layout;
    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
};
