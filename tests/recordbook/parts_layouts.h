#pragma once
// Small layout files of a parts column or a parts slip written into the test's layout folder, each item
// on a line of its own so that what was printed at an item can be told apart.

#include "recordbook/book_fixture.h"
#include "recordbook/parts_list.h"

namespace lm::test
{

class PartsFixture : public BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        settings::paths().PosDir = tmp.path();
    }

    static QString line(const QString& item, double x, double y)
    {
        return item + QStringLiteral(",9.0,") + QString::number(x, 'f', 1) + u',' +
               QString::number(y, 'f', 1) + QStringLiteral("\r\n");
    }

    // A parts column of `lines` lines; with erase items on every line when asked, and strike lines 1-4.
    void writeColumn(const QString& name, int lines, bool eraseItems = false, bool strikes = false)
    {
        QString text;
        for (int n = 1; n <= lines; ++n) {
            const double y = 10 + 5 * n;
            text += line(QStringLiteral("部品名(%1)").arg(n), 10, y);
            text += line(QStringLiteral("部品数量(%1)").arg(n), 120, y);
            if (eraseItems)
                text += line(QStringLiteral("部品名(%1)抹消").arg(n), 60, y);
        }
        if (strikes)
            for (int k = 1; k <= 4; ++k)
                text += line(QStringLiteral("部品名(抹消線%1)").arg(k), 150, 10 + 5 * k);
        writeLayout(name, text);
    }

    // A list of `count` parts "部品1" ... with quantities 1.0.
    static recordbook::PartsList partsOf(int count)
    {
        recordbook::PartsList list;
        for (int i = 1; i <= count; ++i)
            list.rows.append({QStringLiteral("部品%1").arg(i), QStringLiteral(" 1.0")});
        return list;
    }

    // The names printed on lines 1 to `lines` of the column ("" where nothing was printed).
    QStringList namesOnLines(int lines, const QString& stem = QStringLiteral("部品名")) const
    {
        QStringList out;
        for (int n = 1; n <= lines; ++n)
            out << textAt(stem + QStringLiteral("(%1)").arg(n));
        return out;
    }
};

} // namespace lm::test
