#pragma once
// The program's built-in template database, read from its JSON source, for exchange tests.

#include "database/GridHeader.h"
#include "database/TableJson.h"
#include "platform/StringTable.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <gtest/gtest.h>

inline StringTable templateDatabase() {
    QFile file(sourceDir() + "/resources/database/template.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    StringTable table;
    GridHeader header;
    QString error;
    EXPECT_TRUE(TableJson::build(file.readAll(), &table, &header, &error)) << error.toStdString();
    return table;
}
