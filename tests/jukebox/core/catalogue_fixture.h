#pragma once
// A test's working catalogue: a copy of the template the build made, at the place the program
// keeps it, with Module1::dbpath naming it, and without the template's sample albums.

#include "jukebox/core/catalogue.h"
#include "jukebox/core/module1.h"
#include "tests/support/qt_printers.h"
#include "tests/support/sqlite_files.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <gtest/gtest.h>

struct CatalogueFixture : ::testing::Test {
    TempEnvironment env;
    QString catalogue = catalogue::workingPath();

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(BRISELA_TEMPLATE_CATALOGUE), catalogue));
        QFile::setPermissions(catalogue, QFile::ReadOwner | QFile::WriteOwner);
        executeSql(catalogue, "DELETE FROM songs; DELETE FROM sqlite_sequence");
        Module1::dbpath = catalogue;
    }
    void TearDown() override { Module1::resetShared(); }

    QString stored(const QString& sql) const { return queryColumn(catalogue, sql).join(','); }
};
