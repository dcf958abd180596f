/*
 * Runs one update check each time the program shows the dialog. `FormActivate` resets the texts,
 * puts a new browser in the layout and requests the URL from the settings file. `loaded` accepts
 * only the reply still held in `m_reply`, and only when it holds the update form; anything else
 * goes to `fail`, which closes the window and shows a message. Hiding aborts the request and
 * removes the browser, so each showing starts afresh.
 */
#include "app/ui/UpdateCheckWindow.h"

#include "database/SongDatabase.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

void setTextColour(QLabel* label, const QColor& colour) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

} // namespace

TForm34::TForm34(QWidget* parent) : QDialog(parent) {
    setObjectName("Form34");
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    m_network = new QNetworkAccessManager(this);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(Label1);
    m_layout->addWidget(Label2);
    m_layout->addStretch(); // keeps the labels at the top when there is no browser
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    m_layout->addLayout(buttons);
    setFixedSize(720, 520);
}

bool TForm34::isUpdatePage(const QString& html) {
    // Matches a form tag whose id, quoted or not, is exactly that name: after it must come a
    // quote, space, `>` or `/`, so `id=kobez-lyravox-update2` fails while `<FORM
    // ID='kobez-lyravox-update'>` matches.
    static const QRegularExpression form(
        QStringLiteral(R"(<form\b[^>]*\bid\s*=\s*["']?kobez-lyravox-update["'\s>/])"),
        QRegularExpression::CaseInsensitiveOption);
    return form.match(html).hasMatch();
}

void TForm34::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring a minimised window, start no new
    // check.
    if (event->spontaneous())
        return;
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    FormActivate();
}

void TForm34::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous())
        return;
    stopLoading();
    removeBrowser();
}

void TForm34::FormActivate() {
    stopLoading();
    removeBrowser();
    setWindowTitle(NM(100001434));
    Label1->setText(NM(100001432) + QStringLiteral(": ") +
                    QString::fromLatin1(SongDatabase::ProgramVersion));
    Label2->setText(NM(100001436) + QStringLiteral(".........."));
    setTextColour(Label2, Qt::black);
    Label2->show();
    Button1->setText(NM(100000228));

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName("WebBrowser1");
    WebBrowser1->setOpenExternalLinks(true);
    // Index 2 places the browser after both labels and before the stretch, and the factor 1 lets
    // it take the spare height.
    m_layout->insertWidget(2, WebBrowser1, 1);

    const QUrl url(ReadStringC(SettingsFile::path(), "Nastaveni", "URL_VERZE", ""));
    // A value without a scheme, such as a bare host name, is refused too.
    if (!url.isValid() || url.scheme().isEmpty()) {
        // Reported after the window is up, like any other failed load.
        QMetaObject::invokeMethod(this, &TForm34::fail, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(TimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::finished, this,
            [this, reply = m_reply.data()] { loaded(reply); });
}

void TForm34::loaded(QNetworkReply* reply) {
    reply->deleteLater();
    // A reply replaced or aborted meanwhile is only deleted.
    if (reply != m_reply)
        return;
    m_reply = nullptr;
    const QString html = QString::fromUtf8(reply->readAll());
    if (reply->error() != QNetworkReply::NoError || !isUpdatePage(html) || !WebBrowser1) {
        fail();
        return;
    }
    WebBrowser1->document()->setBaseUrl(reply->url()); // relative links and images
    WebBrowser1->setHtml(html);
    Label2->hide();
    emit checkFinished(true);
}

void TForm34::fail() {
    if (!isVisible())
        return;
    // A large window holding one line would hide the failure: the window closes and the text
    // is shown in a plain message box.
    removeBrowser();
    // Hiding runs `hideEvent`, whose cleanup then finds nothing left to do.
    reject();
    emit checkFinished(false);
    SMS(NM(100001418));
}

void TForm34::removeBrowser() {
    delete WebBrowser1;
    WebBrowser1 = nullptr;
}

void TForm34::stopLoading() {
    if (QNetworkReply* reply = m_reply.data()) {
        m_reply = nullptr;
        // Disconnected first, as `abort` emits `finished`, which would otherwise reach `loaded`.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}
