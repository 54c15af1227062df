/*
 * Builds the sheet as a plain list of item, text and alignment first, and only then sends that
 * list to the print target. The building step does no printing, so the choice of values can be
 * checked without a printer. A value that does not apply, such as an unreadable date, is mostly
 * left out of the list instead of being added empty. The alignment flag set while building decides
 * which print routine each entry goes through.
 */
#include "estimates/est_preprinted.h"

#include "base/era_dates.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "vehicle/value_formats.h"

namespace lm::estimates
{

namespace
{

// The caller pads the text with blanks first, so a full 25 characters come back even when the real
// text ends earlier.
QString slice(const QString& padded, int from)
{
    return padded.mid(from, 25);
}

// Turns the Null of a text that gives no date into an empty optional, so callers skip the whole
// group of date items with one test.
std::optional<QDate> eraDate(const QString& text)
{
    const QVariant v = ImDate_ParseEra(text);
    if (v.isNull())
        return std::nullopt;
    return v.toDate();
}

} // namespace

QVector<EstPreprintItem> EstPreprint_Items(const EstPreprintData& d)
{
    QVector<EstPreprintItem> out;
    const auto left = [&out](const QString& item, const QString& value) {
        out.push_back({item, value, false});
    };
    const auto right = [&out](const QString& item, const QString& value) {
        out.push_back({item, value, true});
    };

    // A 30-character name gives its first 25 characters, then the other 5 followed by 20 blanks.
    const QString name = d.customer + QString(50, u' ');
    left(QStringLiteral("お客様名1"), slice(name, 0));
    left(QStringLiteral("お客様名2"), slice(name, 25));
    const QString address = d.address + QString(100, u' ');
    for (int i = 0; i < 4; ++i)
        left(QStringLiteral("ご住所") + QString::number(i + 1), slice(address, 25 * i));
    left(QStringLiteral("電話番号"), d.phone);

    if (const auto issued = eraDate(d.issueDate)) {
        right(QStringLiteral("見積日(元号)"), Wareki_Format(*issued, QStringLiteral("ggg")));
        right(QStringLiteral("見積日(年)"), Wareki_Format(*issued, QStringLiteral("e")));
        right(QStringLiteral("見積日(月)"), QString::number(issued->month()));
        right(QStringLiteral("見積日(日)"), QString::number(issued->day()));
    }
    if (d.hasJob && d.delivery.isValid() && d.delivery != dao::zeroDate()) {
        right(QStringLiteral("納期(月)"), QString::number(d.delivery.date().month()));
        right(QStringLiteral("納期(日)"), QString::number(d.delivery.date().day()));
        const int hour = d.delivery.time().hour();
        // Hour 0 counts as morning and prints 0; 12 is afternoon and also prints 0, and 15 prints
        // 3.
        if (hour < 12) {
            left(QStringLiteral("納期(午前)"), QStringLiteral("○"));
            right(QStringLiteral("納期(時)"), QString::number(hour));
        } else {
            left(QStringLiteral("納期(午後)"), QStringLiteral("○"));
            right(QStringLiteral("納期(時)"), QString::number(hour - 12));
        }
    }
    // Any other office text, an empty one included, takes the registration number.
    if (d.office != QStringLiteral("中古新規")) {
        left(QStringLiteral("登録番号"), Compact(d.regNo));
    } else {
        const QString chassis = d.chassis.trimmed();
        // Exactly 12 characters still go to the single item; 14 are split into 12 and 2.
        if (chassis.size() > 12) {
            left(QStringLiteral("車台番号1"), chassis.left(12));
            left(QStringLiteral("車台番号2"), chassis.mid(12, 12));
        } else {
            left(QStringLiteral("車台番号"), chassis);
        }
    }
    const QString car = d.carName.trimmed();
    // The name is already trimmed, so a blank found here has text on both sides and neither half
    // is empty.
    if (const qsizetype blank = car.indexOf(u' '); blank >= 0) {
        left(QStringLiteral("車名1"), car.left(blank));
        left(QStringLiteral("車名2"), car.mid(blank + 1).trimmed());
    } else {
        left(QStringLiteral("車名"), car);
    }
    left(QStringLiteral("型式"), d.model);
    if (const auto first = eraDate(d.firstRegistration)) {
        right(QStringLiteral("年式(元号)"), Wareki_Format(*first, QStringLiteral("ggg")));
        right(QStringLiteral("年式(年)"), Wareki_Format(*first, QStringLiteral("e")));
        // Kind 2 still gets its era and year, just no month.
        if (d.vehicleKind != 2)
            right(QStringLiteral("年式(月)"), QString::number(first->month()) + QStringLiteral(" 月"));
    }
    left(QStringLiteral("型式-類別"), d.typeDesignation);
    if (d.mileage > 0)
        right(QStringLiteral("走行距離"), vb::Format(double(d.mileage), QStringLiteral("#,###,###")));
    // A list shorter than five yields empty strings for the missing lines.
    for (int i = 0; i < 5; ++i)
        left(QStringLiteral("事業場") + QString::number(i + 1), d.company.value(i));
    left(QStringLiteral("担当者"), d.person);
    return out;
}

void EstPrint_Preprinted(const EstPreprintData& d)
{
    for (const EstPreprintItem& i : EstPreprint_Items(d)) {
        if (i.right)
            print::Print_ItemText(i.item, i.value, print::AlignRight, 0, 0, false);
        else
            print::Print_ItemClip(i.item, i.value, 0, print::AlignLeft, 0, 0, false, -1);
    }
    // Ends the document once, after all items are placed.
    print::Print_EndDoc();
}

} // namespace lm::estimates
