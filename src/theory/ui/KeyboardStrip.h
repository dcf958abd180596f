#pragma once
// A drawn keyboard of whole octaves starting on C for the theory windows: each key can carry a
// colour, a caption and a hint and can be disabled; a click on an enabled key reports its index.

#include <QColor>
#include <QVector>
#include <QWidget>

class KeyboardStrip : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardStrip(int octaves, QWidget* parent = nullptr);

    int keyCount() const { return int(m_keys.size()); }
    static bool isBlack(int key);
    QRect keyRect(int key) const;
    int keyAt(const QPoint& point) const;

    // An invalid colour restores the key's own white or black.
    void setKeyColour(int key, const QColor& colour);
    QColor keyColour(int key) const;
    void setKeyEnabled(int key, bool enabled);
    bool isKeyEnabled(int key) const { return m_keys.value(key).enabled; }
    void setKeyCaption(int key, const QString& caption);
    QString keyCaption(int key) const { return m_keys.value(key).caption; }
    void setKeyHint(int key, const QString& hint);
    QString keyHint(int key) const { return m_keys.value(key).hint; }
    void resetColours();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {m_whites * 18, 90}; }

signals:
    void keyPressed(int key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Key {
        QColor colour;
        bool enabled = true;
        QString caption;
        QString hint;
    };
    double whiteWidth() const;
    QVector<Key> m_keys;
    int m_whites;
};
