#include "core/OwnerOnly.h"
#include "support/ProgramRun.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each option is answered or refused with its reason; an office is created
// once, its owner's only, and never overwritten; a password in a server
// address is refused and never echoed. "DB" stands for a new office's path.
TEST(CommandLine, AnswersOrRefusesEachOption)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"office.db"_s);
    QByteArray created;
    const struct { QStringList args; int status; QStringList says; } rows[] = {
        {{u"--version"_s}, 0, {u"ijar 1."_s}},
        {{u"--help"_s}, 0, {u"--create-database PATH"_s, u"--lang ar|en"_s}},
        {{u"--bogus"_s}, 2, {u"unknown option: --bogus"_s}},
        {{u"--demo"_s}, 2, {u"--demo goes with --create-database"_s}},
        {{u"--demo-vat"_s}, 2, {u"--demo-vat goes with --create-database"_s}},
        {{u"--lang"_s, u"fr"_s}, 2, {u"--lang takes ar or en, not \"fr\""_s, u"Usage: ijar"_s}},
        {{u"--create-database"_s, u"postgresql://ijar:secret@dbserver/office"_s}, 1, {u"does not belong in the address"_s}},
        {{u"--copy-database"_s, u"postgres://h/o?password=secret"_s, u"x.db"_s}, 1, {u"does not belong in the address"_s}},
        {{u"--create-database"_s, u"DB"_s, u"--demo"_s}, 0, {u"ADMIN"_s}},
        {{u"--create-database"_s, u"DB"_s}, 1, {path}},
    };
    for (const auto& r : rows) {
        QStringList args = r.args;
        args.replaceInStrings(u"DB"_s, path);
        const ProgramRun run = runProgram(QStringLiteral(IJAR_BINARY), args, 60000);
        EXPECT_EQ(run.status, r.status) << args.join(' ').toStdString();
        for (const QString& says : r.says)
            EXPECT_TRUE((run.out + run.err).contains(says)) << args.join(' ').toStdString() << ": "
                                                            << (run.out + run.err).toStdString();
        EXPECT_FALSE((run.out + run.err).contains(u"secret"_s)) << "a password is never echoed";
        QFile office(path);
        const QByteArray now = office.open(QIODevice::ReadOnly) ? office.readAll() : QByteArray();
        EXPECT_TRUE(created.isEmpty() || now == created) << "the office is never overwritten";
        created = now;
    }
    EXPECT_EQ(OwnerOnly::mode(path), OwnerOnly::File) << "the office's data is its owner's";
}
