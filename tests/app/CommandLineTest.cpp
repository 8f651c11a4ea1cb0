#include "app/Wiring.h"
#include "core/AppError.h"
#include "core/Database.h"
#include "core/OwnerOnly.h"
#include "core/RunState.h"
#include "core/SqlValue.h"
#include "engine/ControlAccess.h"
#include "engine/DataScreen.h"
#include "engine/DateEdit.h"
#include "schema/Schema.h"
#include "shell/HomeLock.h"
#include "support/PgCluster.h"
#include "support/ProgramRun.h"
#include "support/TestOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>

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

namespace {

// Walks the metadata rows of the database against the screens the program
// registers, one line per problem: every screen they name is registered, every
// control they bind is on its screen (a date one can be left empty), every
// column is in its table, every grid column's expression runs, every bound
// screen has one identifier row, and every data screen has the rows it reads,
// saves and lists through.
QStringList metadataProblems(RunState& state)
{
    Database& db = state.db();
    ScreenRegistry& screens = state.screens();
    QStringList problems;
    // Built once, never shown: building is enough to have every control.
    std::map<QString, std::unique_ptr<QWidget>> built;
    const auto screen = [&](const QString& name) {
        auto& w = built[name.toLower()];
        if (!w && screens.contains(name))
            w.reset(screens.instance(name, nullptr));
        return w.get();
    };
    const auto control = [&](const QString& window, const QString& name, const QString& where) {
        QWidget* w = screen(window);
        QWidget* found = w && !name.trimmed().isEmpty() ? ControlAccess::find(w, name.trimmed()) : nullptr;
        if (w && !found)
            problems << window + u" has no control \""_s + name + u"\" ("_s + where + u')';
        return found;
    };
    std::map<QString, QSet<QString>> columnsOf;  // lower case, by table
    const auto column = [&](const QString& table, const QString& name, const QString& where) {
        const auto [known, first] = columnsOf.try_emplace(table.trimmed().toLower());
        for (const QString& c : first && db.tableExists(table.trimmed()) ? db.columnsOf(table.trimmed()) : QStringList{})
            known->second.insert(c.toLower());
        if (!known->second.contains(name.trimmed().toLower()))
            problems << where + u": "_s + table.trimmed() + u" has no column \""_s + name + u'"';
    };
    // Each row a statement gives, as a column-to-text lookup.
    const auto each = [&db](const QString& sql, const auto& visit) {
        const RowSet rows = db.execute(sql);
        for (int i = 0; i < rows.count(); ++i)
            visit([&](const char* column) { return rows.text(i, QLatin1String(column)); });
    };
    const QString bound = u"from _WINDOWTABLE WT , _WINDOWTABLEDETAILS WTD WHERE WTD.WINDOWTABLEID = WT.WINDOWTABLEID "
                          "and WT.ONOFF = 1 and WTD.ONOFF = 1"_s;

    each(u"select WINDOWNAME from _WINDOWTABLE union select WINDOWNAME from _GRIDTABLE union "
         "select WINDOWNAME from _SCREENCOMBOBOX union select WINDOWNAME from _WINDOWVALIDATION"_s, [&](auto row) {
        if (!screens.contains(row("WINDOWNAME").trimmed()))
            problems << row("WINDOWNAME") + u" is not registered"_s;
    });
    each(u"select WT.WINDOWNAME , WT.TABLENAME , WTD.* "_s + bound, [&](auto row) {
        QWidget* field = control(row("WINDOWNAME"), row("WINDOWCONTROL"), u"_WINDOWTABLEDETAILS"_s);
        if (field && row("TYPE").toInt() == 2 && !qobject_cast<DateEdit*>(field))
            problems << row("WINDOWNAME") + u" binds \""_s + row("WINDOWCONTROL") + u"\" as a date but it cannot be left empty"_s;
        column(row("TABLENAME"), row("Column"), row("WINDOWNAME") + u'.' + row("WINDOWCONTROL"));
    });
    // The customer search's older definition tables.
    each(u"select WT.WINDOWNAME , WT.TABLENAME , WTD.* from WINDOWTABLE WT , WINDOWTABLEDETAILS WTD WHERE "
         "WTD.WINDOWTABLEID = WT.WINDOWTABLEID and WTD.ONOFF = 1"_s,
         [&](auto row) { column(row("TABLENAME"), row("Column"), u"WINDOWTABLEDETAILS of "_s + row("WINDOWNAME")); });
    each(u"select G.WINDOWNAME , G.GRIDNAME , G.TABLENAME , GD.* from _GRIDTABLE G left join _GRIDTABLEDETAILS GD "
         "on GD.GRIDTABLEID = G.GRIDTABLEID and GD.ONOFF = 1 where G.ONOFF = 1"_s, [&](auto row) {
        control(row("WINDOWNAME"), row("GRIDNAME"), u"_GRIDTABLE"_s);
        try {  // run the way the grid reader runs it, on no rows
            if (!row("Column").isNull())
                db.execute(u"SELECT "_s + row("Column") + u" AS [c] FROM "_s + row("TABLENAME") + u" WHERE 1 = 0"_s);
        } catch (const AppError& e) {
            problems << row("WINDOWNAME") + u'.' + row("GRIDNAME") + u": \""_s + row("Column") + u"\" "_s + e.description();
        }
    });
    each(u"select * from _SCREENCOMBOBOX where ONOFF = 1"_s,
         [&](auto row) { control(row("WINDOWNAME"), row("COLUMNNAME"), u"_SCREENCOMBOBOX"_s); });
    each(u"select * from _WINDOWVALIDATION where ONOFF = 1"_s, [&](auto row) {
        const QString rule = u"_WINDOWVALIDATION "_s + row("WINDOWVALIDATIONID");
        // Kind 4 holds a statement and its bind list instead of control names;
        // kind 1 looks at one control only.
        const int kind = row("VALIDATIONTYPEID").toInt();
        if (kind != 4)
            control(row("WINDOWNAME"), row("vldtnname1"), rule);
        if (kind != 4 && (kind != 1 || !row("vldtnname2").trimmed().isEmpty()))
            control(row("WINDOWNAME"), row("vldtnname2"), rule);
        control(row("WINDOWNAME"), row("FOCUSFIELDNAME"), rule + u" focus field"_s);
    });
    each(u"select WT.WINDOWNAME , sum(WTD.IDENTIFIER) as IDENTIFIERS "_s + bound + u" group by WT.WINDOWNAME"_s, [&](auto row) {
        if (row("IDENTIFIERS").toDouble() != 1)
            problems << row("WINDOWNAME") + u" has "_s + row("IDENTIFIERS") + u" identifier rows"_s;
    });

    // Without its rows a data screen opens empty: its record (txtID) needs a
    // bound table in force, each of its grids a grid row.
    int dataScreens = 0;
    for (const QString& name : screens.names()) {
        auto* data = qobject_cast<DataScreen*>(screen(name));
        dataScreens += data ? 1 : 0;
        const QString window = u"ONOFF = 1 and WINDOWNAME = '"_s + SqlValue::text(name) + u'\'';
        if (data && ControlAccess::find(data, u"txtID"_s) && db.execute(u"select * from _WINDOWTABLE where "_s + window).isEmpty())
            problems << name + u" has no table in force"_s;
        for (const QTableView* grid : data ? data->findChildren<QTableView*>() : QList<QTableView*>{})
            if (!grid->objectName().isEmpty() && !grid->objectName().startsWith(u"qt_"_s)
                && db.execute(u"select * from _GRIDTABLE where "_s + window + u" and GRIDNAME = '"_s
                              + SqlValue::text(grid->objectName()) + u'\'').isEmpty())
                problems << name + u'.' + grid->objectName() + u" has no grid row"_s;
    }
    if (dataScreens == 0)
        problems << u"no data screen is registered"_s;
    return problems;
}

}

TEST(MetadataConsistency, ANewDatabaseDescribesOnlyRealScreensControlsAndColumns)
{
    TestOffice office;
    Wiring::registerScreens(office.state().screens());
    EXPECT_EQ(metadataProblems(office.state()).join(u'\n').toStdString(), "");
}
