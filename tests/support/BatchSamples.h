#pragma once

#include <QByteArray>

// A template and a table of three units, as an installer would write them: a label with
// the separator inside quotes, a row that leaves cells empty (the template's values stand).
inline const QByteArray kBatchTemplate("[TEL]\r\nown=\r\nkey1=+4930111\r\ncall1=112\r\n"
                                       "[OTH]\r\nr2=Unit is well.\r\n"
                                       "[SYS]\r\nmm=1234\r\ngkh1=7\r\nxjsj=12\r\n");
inline const QByteArray kThreeUnits("label;own;call1;r2\n"
                                    "Anna Berg;+4917011112222;+4930123456;Anna is up.\n"
                                    "Kurt Lind;+4917033334444;;\n"
                                    "\"Ward 2; bed 3\";+4917055556666;110;Ward 2 is well.\n");
