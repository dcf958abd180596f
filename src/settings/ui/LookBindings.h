#pragma once
// Binds the controls of a look window to look keys: shows a look's values and takes them back.

#include <QString>
#include <QVector>

class Look;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QWidget;

class LookBindings {
public:
    void add(QCheckBox* box, const QString& key);
    void add(QComboBox* box, const QString& key);
    void add(QLineEdit* edit, const QString& key);
    void add(QSpinBox* spin, const QString& key);

    void show(const Look& look) const;
    void take(Look& look) const;

private:
    struct Binding {
        QWidget* widget;
        QString key;
    };
    QVector<Binding> m_bindings;
};
