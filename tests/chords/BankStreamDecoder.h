#pragma once
// A small decoder of grid files of its own (independent of the program's reader): the header
// record's properties and the cells by column and row.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

struct DecodedBank {
    QMap<QString, QString> header; // property name -> value as text
    QVector<QStringList> rows;     // rows[row][column]
    QString error;
};

DecodedBank decodeBank(const QByteArray& bytes);
