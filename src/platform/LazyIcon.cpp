#include "platform/LazyIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <optional>

namespace {

// Holds the file name and makes the real icon when it is first asked for anything.
class LazyFileIconEngine final : public QIconEngine {
public:
    explicit LazyFileIconEngine(const QString& fileName) : m_fileName(fileName) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    // The engine is asked in device pixels; the icon gives exactly that size at ratio 1.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("LazyFileIconEngine"); }
    QIconEngine* clone() const override { return new LazyFileIconEngine(*this); }

private:
    const QIcon& icon() {
        if (!m_icon)
            m_icon = QIcon(m_fileName);
        return *m_icon;
    }

    QString m_fileName;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon lazyIcon(const QString& fileName) {
    return QIcon(new LazyFileIconEngine(fileName));
}

QIcon programIcon(QAnyStringView name) {
    return lazyIcon(QStringLiteral(":/icons/") + name.toString());
}
