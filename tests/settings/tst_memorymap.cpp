/*
 * Checks the table of field descriptors against the unit's own layout. It tests the address and
 * slot length of sample fields, checks that no two slots overlap and that all stay within the
 * 3584-byte transfer, and checks that the blocks have no gaps. It also checks the group order the
 * encoder follows and the number of fields in each group.
 */
#include "settings/MemoryMap.h"

#include <QtTest>
#include <set>

using namespace talvimo;

class tst_MemoryMap : public QObject
{
    Q_OBJECT

private slots:
    void placesFieldsWhereTheUnitReadsThem_data();
    void placesFieldsWhereTheUnitReadsThem();
    void slotsNeitherOverlapNorLeaveTheTransfer();
    void groupsAreCompleteAndInEncodingOrder();
};

// The rows sample the first and last fields of each block, so a shifted or resized entry changes
// one of them.
void tst_MemoryMap::placesFieldsWhereTheUnitReadsThem_data()
{
    // Independent of the table: the unit's own layout, as its documentation gives it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("slot");
    QTest::newRow("password") << "edt_mm" << 0 << 4;
    QTest::newRow("zone 1 start hour") << "edt_gkh1" << 4 << 1;
    QTest::newRow("zone 4 start minute") << "edt_gkf4" << 11 << 1;
    QTest::newRow("zone 1 end hour") << "edt_gjh1" << 12 << 1;
    QTest::newRow("zone 4 end minute") << "edt_gjf4" << 19 << 1;
    QTest::newRow("timer 1 hour") << "edt_dsh1" << 20 << 1;
    QTest::newRow("timer 4 minute") << "edt_dsf4" << 27 << 1;
    QTest::newRow("interval") << "edt_xjsj" << 28 << 1;
    QTest::newRow("siren 1") << "CheckBox1" << 29 << 1;
    QTest::newRow("siren 3") << "CheckBox3" << 31 << 1;
    QTest::newRow("own SIM") << "edt_own" << 512 << 20;
    QTest::newRow("familiarity 1") << "edt_key1" << 532 << 20;
    QTest::newRow("SMS alert 1") << "edt_gsms1" << 592 << 20;
    QTest::newRow("alarm dial 5") << "edt_call5" << 732 << 20;
    QTest::newRow("watchdog 1") << "edt_wdt1" << 1024 << 64;
    QTest::newRow("watchdog 4") << "edt_wdt4" << 1216 << 64;
    QTest::newRow("24h zone 1") << "edt_h1" << 1536 << 64;
    QTest::newRow("panic 3") << "edt_m3" << 2176 << 64;
    QTest::newRow("AC off") << "edt_d1" << 2560 << 64;
    QTest::newRow("battery") << "edt_d3" << 2688 << 64;
    QTest::newRow("SOS") << "edt_r1" << 3072 << 64;
    QTest::newRow("self-check") << "edt_r2" << 3136 << 64;
}

void tst_MemoryMap::placesFieldsWhereTheUnitReadsThem()
{
    QFETCH(QString, name);
    QFETCH(int, address);
    QFETCH(int, slot);
    const int i = fieldIndex(name);
    QVERIFY(i >= 0);
    QCOMPARE(memoryMap()[std::size_t(i)].address, address);
    QCOMPARE(memoryMap()[std::size_t(i)].slotLength, slot);
}

void tst_MemoryMap::slotsNeitherOverlapNorLeaveTheTransfer()
{
    // Marking each address a slot covers finds any overlap at the first shared address. Inserting
    // names into a set catches duplicates the same way.
    std::set<int> used;
    std::set<std::string> names;
    for (const FieldDescriptor &f : memoryMap()) {
        QVERIFY2(names.insert(f.name).second, f.name);
        for (int a = f.address; a < f.address + f.slotLength; ++a)
            QVERIFY2(used.insert(a).second, f.name);
        QVERIFY(f.address + f.slotLength <= 3584);
    }
    // Block 0 holds 0..31 without a gap; phones 512..751 back to back.
    for (int a = 0; a < 32; ++a)
        QVERIFY(used.count(a));
    for (int a = 512; a < 752; ++a)
        QVERIFY(used.count(a));
    // The first address after each block, 32, 752 and 1280, must be unused, so no slot runs into
    // what follows.
    QVERIFY(!used.count(32) && !used.count(752) && !used.count(1280));
    // An unknown name must give -1, the same value the earlier test rejects with i >= 0.
    QCOMPARE(fieldIndex(u"edt_nothing"), -1);
}

void tst_MemoryMap::groupsAreCompleteAndInEncodingOrder()
{
    // Encoding order: numbers, messages, password, times by address, interval, sirens.
    const QList<FieldGroup> order = {FieldGroup::Phone, FieldGroup::Message,  FieldGroup::Password,
                                     FieldGroup::Time,  FieldGroup::Interval, FieldGroup::Siren};
    QMap<FieldGroup, int> counts;
    int rank = 0;
    int lastAddress = -1;
    // The rank may only rise through the table, so each group is one contiguous run in the order
    // listed. The address check restarts when a new group begins. A group missing from the list
    // gives -1 and fails at once.
    for (const FieldDescriptor &f : memoryMap()) {
        const int r = int(order.indexOf(f.group));
        QVERIFY2(r >= rank, f.name);
        if (r > rank)
            lastAddress = -1;
        rank = r;
        QVERIFY2(f.address > lastAddress, f.name); // address order within a group
        lastAddress = f.address;
        ++counts[f.group];
    }
    QCOMPARE(counts[FieldGroup::Phone], 12);
    QCOMPARE(counts[FieldGroup::Message], 15);
    QCOMPARE(counts[FieldGroup::Password], 1);
    QCOMPARE(counts[FieldGroup::Time], 24);
    QCOMPARE(counts[FieldGroup::Interval], 1);
    QCOMPARE(counts[FieldGroup::Siren], 3);

    int digitsOnly = 0;
    for (const FieldDescriptor &f : memoryMap())
        digitsOnly += f.digitsOnly();
    // 12 phones + 1 password + 24 times + 1 interval = 38, so every field except the messages and
    // the sirens is digits-only.
    QCOMPARE(digitsOnly, 38); // the edits with the key filter
}

QTEST_GUILESS_MAIN(tst_MemoryMap)
#include "tst_memorymap.moc"
