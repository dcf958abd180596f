#pragma once
// The remembered window states written at close (UlozNekteraNastaveni): each window that exists
// registers the keys it owns with a function that reads its current state; storing writes
// every registered key in the order of the settings table with one whole-file write. Keys of
// windows that do not exist are never written, so their stored values stay.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class RememberedStates {
public:
    using Value = std::function<QString()>;

    // Registers a key of the table with the current text of its state; false (and nothing
    // registered) for a key that is not a remembered state. A key registered again takes the
    // newer function.
    bool add(const QString& key, Value value);
    bool addBool(const QString& key, std::function<bool()> value);
    bool addInteger(const QString& key, std::function<int()> value);

    // The registered keys in table order.
    QStringList registeredKeys() const;
    // Writes every registered key; false (after its message) when the file is missing or
    // cannot be written. Nothing registered writes nothing.
    bool store(const QString& settingsFile) const;

    // Every remembered key in table order.
    static const QStringList& tableOrder();

private:
    struct Entry {
        QString key;
        Value value;
    };
    QVector<Entry> m_entries;
};
