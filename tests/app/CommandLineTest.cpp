#include "core/Database.h"
#include "core/OwnerOnly.h"
#include "schema/Schema.h"
#include "shell/HomeLock.h"
#include "support/PgCluster.h"
#include "support/ProgramRun.h"
#include "support/TestOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ProgramRun ijar(const QStringList& arguments)
{
    return runProgram(QStringLiteral(IJAR_BINARY), arguments, 60000);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

void sql(const QString& path, const QString& statement)
{
    Database db;
    db.open(path, true);
    db.executeNative(statement);
    db.close();
}

QStringList keptCopies(const QString& home)
{
    return QDir(home).entryList({u"fdk.db.before-restore-*"_s}, QDir::Files);
}

}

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
        const ProgramRun run = ijar(args);
        EXPECT_EQ(run.status, r.status) << args.join(' ').toStdString();
        for (const QString& says : r.says)
            EXPECT_TRUE((run.out + run.err).contains(says)) << args.join(' ').toStdString() << ": "
                                                            << (run.out + run.err).toStdString();
        EXPECT_FALSE((run.out + run.err).contains(u"secret"_s)) << "a password is never echoed";
        const QByteArray now = bytesOf(path);
        EXPECT_TRUE(created.isEmpty() || now == created) << "the office is never overwritten";
        created = now;
    }
    EXPECT_EQ(OwnerOnly::mode(path), OwnerOnly::File) << "the office's data is its owner's";
}

// A log-off backup goes back in place from the command line, checked first,
// with the database that was there kept beside it. A damaged, foreign or
// newer backup, or a home folder the program is running on, is refused and
// nothing changes.
TEST(Restore, PutsASoundBackupInPlaceAndRefusesTheRest)
{
    if (TestOffice::onServer())
        GTEST_SKIP() << "a server office's backup goes into a server database: the next test";
    QTemporaryDir dir;
    const QString home = dir.filePath(u"home"_s), office = home + u"/fdk.db"_s;
    ASSERT_EQ(ijar({u"--create-database"_s, office, u"--demo"_s}).status, 0);
    const QByteArray backedUp = bytesOf(office);
    sql(office, u"update car set PLATENO = 'CHANGED SINCE'"_s);
    const QByteArray current = bytesOf(office);

    write(dir.filePath(u"good"_s), backedUp);
    QByteArray damaged = backedUp;
    damaged.replace(damaged.size() / 2, 8192, QByteArray(8192, '\x55'));
    write(dir.filePath(u"damaged"_s), damaged);
    write(dir.filePath(u"newer"_s), backedUp);
    sql(dir.filePath(u"newer"_s), u"update _SCHEMAVERSION set VERSION = %1"_s.arg(Schema::CurrentVersion + 1));
    sql(dir.filePath(u"foreign"_s), u"create table notes (id integer)"_s);
    write(dir.filePath(u"text"_s), "not a database at all\n");

    const struct {
        const char* backup;
        bool programRunning;
        int status;
        const char* says;
    } rows[] = {
        {"missing", false, 1, "There is no backup file"},
        {"text", false, 1, "not a sound office database"},
        {"foreign", false, 1, "no schema version"},
        {"damaged", false, 1, "damaged"},
        {"newer", false, 1, "newer program"},
        {"good", true, 1, "the program is running on"},
        {"good", false, 0, "is kept as"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.backup);
        HomeLock running(home + u"/ijar.lock"_s);
        if (r.programRunning) {
            ASSERT_EQ(running.take(), HomeLock::Outcome::Taken);
        }
        const ProgramRun run = ijar({u"--restore"_s, dir.filePath(QString::fromLatin1(r.backup)), u"--home"_s, home});
        EXPECT_EQ(run.status, r.status);
        EXPECT_TRUE((run.out + run.err).contains(QString::fromLatin1(r.says))) << (run.out + run.err).toStdString();
        if (r.status != 0) {
            EXPECT_EQ(bytesOf(office), current) << "a refused restore changes nothing";
            EXPECT_TRUE(keptCopies(home).isEmpty());
            EXPECT_FALSE(QFileInfo::exists(office + u".restoring"_s));
        }
    }
    EXPECT_EQ(bytesOf(office), backedUp);
    ASSERT_EQ(keptCopies(home).size(), 1);
    EXPECT_EQ(bytesOf(home + u"/"_s + keptCopies(home).first()), current) << "the replaced database is kept whole";
    EXPECT_EQ(QFile::permissions(office) & (QFile::ReadGroup | QFile::ReadOther), 0);
}

// A server office's pg_dump goes into an empty server database named on the
// command line, and only there.
TEST(Restore, AServerBackupGoesIntoAnEmptyServerDatabaseOnly)
{
    if (!TestOffice::onServer())
        GTEST_SKIP() << "needs the test cluster";
    PgCluster& cluster = PgCluster::shared();
    QTemporaryDir dir;
    const QString office = cluster.createOffice(true), dump = dir.filePath(u"backup"_s);
    {
        Database db;
        db.open(office);
        db.backupTo(dump);
    }
    const QString empty = cluster.createDatabase(), file = dir.filePath(u"file.db"_s);
    ASSERT_EQ(ijar({u"--create-database"_s, file}).status, 0);
    const struct {
        QString backup;
        QString into;
        int status;
        const char* says;
    } rows[] = {
        {file, empty, 1, "is a file office's backup"},
        {dump, empty, 0, "restored"},
        {dump, empty, 1, "already has tables"},
    };
    for (const auto& r : rows) {
        const ProgramRun run = ijar({u"--restore"_s, r.backup, u"--to"_s, r.into});
        EXPECT_EQ(run.status, r.status) << r.says;
        EXPECT_TRUE((run.out + run.err).contains(QString::fromLatin1(r.says))) << (run.out + run.err).toStdString();
    }
    Database restored, original;
    restored.open(empty);
    original.open(office);
    EXPECT_EQ(Schema::version(restored), Schema::CurrentVersion);
    for (const char* table : {"car", "rent", "journaldetail"}) {
        const QString count = u"select count(*) from "_s + QString::fromLatin1(table);
        EXPECT_EQ(restored.execute(count).value(0, 0), original.execute(count).value(0, 0)) << table;
    }
    restored.close();
    original.close();
    cluster.dropDatabase(empty);
    cluster.dropDatabase(office);
}
