#include "core/Database.h"
#include "core/OwnerOnly.h"
#include "support/ProgramRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProgramRun ijar(const QStringList& arguments)
{
    return runProgram(QStringLiteral(IJAR_BINARY), arguments, 60000);
}

}

TEST(CommandLine, AnswersOrRefusesEachOption)
{
    const struct { QStringList args; int status; QStringList says; } rows[] = {
        {{u"--version"_s}, 0, {u"ijar 1."_s}},
        {{u"--help"_s}, 0, {u"--create-database PATH"_s, u"--lang ar|en"_s}},
        {{u"--bogus"_s}, 2, {u"unknown option: --bogus"_s}},
        {{u"--home"_s}, 2, {u"--home needs a path"_s}},
        {{u"--create-database"_s}, 2, {u"--create-database needs a path"_s}},
        {{u"--demo"_s}, 2, {u"--demo goes with --create-database"_s}},
        {{u"--lang"_s, u"fr"_s}, 2, {u"--lang takes ar or en, not \"fr\""_s, u"Usage: ijar"_s}},
        {{u"--lang=de"_s}, 2, {u"--lang takes ar or en, not \"de\""_s}},
        {{u"--lang"_s}, 2, {u"--lang takes ar or en"_s}},
        {{u"--lang"_s, u"en"_s, u"--version"_s}, 0, {u"ijar 1."_s}},
        {{u"--lang=ar"_s, u"--version"_s}, 0, {u"ijar 1."_s}},
        // A password in a server address is refused and never echoed.
        {{u"--create-database"_s, u"postgresql://ijar:secret@dbserver/office"_s}, 1, {u"does not belong in the address"_s}},
        {{u"--copy-database"_s, u"postgres://host/office?password=secret"_s, u"x.db"_s}, 1,
         {u"does not belong in the address"_s}},
    };
    for (const auto& r : rows) {
        const ProgramRun run = ijar(r.args);
        EXPECT_EQ(run.status, r.status) << r.args.join(' ').toStdString();
        for (const QString& says : r.says)
            EXPECT_TRUE((run.out + run.err).contains(says)) << r.args.join(' ').toStdString() << ": "
                                                            << (run.out + run.err).toStdString();
        EXPECT_FALSE((run.out + run.err).contains(u"secret"_s)) << "a password is never echoed";
    }
}

TEST(CommandLine, CreatesADatabaseOnceAndNeverOverwrites)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"office.db"_s);
    const ProgramRun first = ijar({u"--create-database"_s, path, u"--demo"_s});
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_EQ(OwnerOnly::mode(path), OwnerOnly::File) << "the office's data is its owner's";
    EXPECT_TRUE(first.out.contains(u"ADMIN"_s));
    {
        Database db;
        db.open(path);
        EXPECT_EQ(db.execute(u"select * from group_func where operatorid = "
                             "(select operatorid from operator where loginid = 'ADMIN')"_s).count(), 5);
        EXPECT_GT(db.execute(u"select * from car"_s).count(), 0) << "the demo office has cars";
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    const ProgramRun second = ijar({u"--create-database"_s, path});
    EXPECT_EQ(second.status, 1);
    EXPECT_FALSE(second.err.isEmpty());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}
