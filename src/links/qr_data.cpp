/*
 * Reads the QR reader's file into a key-value map and turns it into an ordered list of steps,
 * without touching the screen itself. QR_Read supplies the values, QR_Plan compares or writes the
 * plate and queues the other fields, and QR_Refusal holds the queued values against the room of
 * their fields, which the caller reports through a callback. An empty value queues no Set,
 * Overwrite or Date step, so a missing key leaves its field as it is.
 */
#include "links/qr_data.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"

#include <cmath>

namespace lm::links
{

QrValues QR_Read(const QString& path)
{
    QrValues v;
    for (const QString& key : ini::ProfileKeyNames(kQrSection, path))
        v.values.insert(key, ini::GetPrivateProfileString(kQrSection, key, QString(), path).trimmed());
    return v;
}

namespace
{

// Values that mean "not stated" on the certificate.
bool unstated(const QString& v)
{
    return v == QStringLiteral("*") || v == QStringLiteral("＊") || v == QStringLiteral("-") ||
           v == QStringLiteral("－");
}

} // namespace

QrPlan QR_Plan(const QrValues& v, bool supplement, bool productMode, const QrPlate& screen)
{
    QrPlan plan;
    struct PlateKey {
        QString key;
        int index;
        const QString* current;
    };
    const PlateKey plate[] = {{QStringLiteral("支局名"), 0, &screen.office},
                              {QStringLiteral("区分"), 1, &screen.classNo},
                              {QStringLiteral("かな"), 2, &screen.kana},
                              {QStringLiteral("車両番号"), 3, &screen.serial}};
    bool differs = false;
    for (const PlateKey& p : plate) {
        const QString value = v.value(p.key);
        // A supplement read only compares: a plate part the file lacks is no difference, and one
        // that is there must equal the trimmed screen text.
        if (supplement) {
            if (value.isEmpty())
                continue;
            const bool d = value != p.current->trimmed();
            differs = p.index == 0 ? d : (differs || d);
            continue;
        }
        if (!value.isEmpty())
            plan.steps.push_back({QrStep::Set, QrField::Text1, p.index, p.key, value});
        // Queued even when the file has no serial number, so in a full read the leave rule runs
        // once, behind the whole plate.
        if (p.index == 3)
            plan.steps.push_back({QrStep::LeaveSerial, QrField::Text1, 3, p.key, QString()});
    }
    // All four conditions are needed for the stop; otherwise differing plate parts are passed over
    // and the remaining fields are still planned.
    if (supplement && differs && screen.office != QStringLiteral("中古新規") && productMode) {
        plan.mismatch = true;
        QString text = QStringLiteral("\r\n’");
        for (const PlateKey& p : plate) {
            if (p.current->isEmpty())
                continue;
            text += vb::StrConv(p.current->trimmed(), vb::vbWide);
            text += p.index == 3 ? QStringLiteral("’の車検証を読み取って下さい！") : QStringLiteral(" ");
        }
        plan.mismatchText = text;
        plan.steps.clear();
        return plan;
    }
    plan.ask =
        !v.value(QStringLiteral("型式指定")).isEmpty() || !v.value(QStringLiteral("類別区分")).isEmpty();

    // Tells whether a step was queued, so that the code below adds a lookup or Enter step only
    // behind a value that is really there.
    const auto add = [&](QrStep::Kind kind, QrField field, int index, const QString& key,
                         bool onlyEnabled = false) {
        const QString value = v.value(key);
        if (value.isEmpty())
            return false;
        plan.steps.push_back({kind, field, index, key, value, onlyEnabled});
        return true;
    };
    // For these fields a mark such as * is dropped here, while add alone would queue it like a
    // value.
    const auto addStated = [&](QrField field, int index, const QString& key, bool onlyEnabled) {
        if (!unstated(v.value(key)))
            add(QrStep::Overwrite, field, index, key, onlyEnabled);
    };
    add(QrStep::Date, QrField::Date1, 1, QStringLiteral("初度登録年月"));
    // The lookup stands directly behind its Set, as it works on the field's new content.
    if (add(QrStep::Set, QrField::Text1, 13, QStringLiteral("型式指定")))
        plan.steps.push_back(
            {QrStep::ModelLookup, QrField::Text1, 13, QStringLiteral("型式指定"), QString()});
    if (add(QrStep::Set, QrField::Text1, 21, QStringLiteral("類別区分")))
        plan.steps.push_back(
            {QrStep::ModelLookup, QrField::Text1, 21, QStringLiteral("類別区分"), QString()});
    add(QrStep::Overwrite, QrField::Number1, 10, QStringLiteral("前前軸重"));
    add(QrStep::Overwrite, QrField::Number1, 11, QStringLiteral("前後軸重"), true);
    add(QrStep::Overwrite, QrField::Number1, 12, QStringLiteral("後前軸重"), true);
    add(QrStep::Overwrite, QrField::Number1, 13, QStringLiteral("後後軸重"));
    if (add(QrStep::Overwrite, QrField::Text1, 9, QStringLiteral("型式")))
        plan.steps.push_back({QrStep::ModelEnter, QrField::Text1, 9, QStringLiteral("型式"), QString()});
    add(QrStep::Set, QrField::Text1, 10, QStringLiteral("車台番号"));
    add(QrStep::Overwrite, QrField::Text1, 11, QStringLiteral("原動機型式"));
    add(QrStep::Date, QrField::Date1, 2, QStringLiteral("満了日"));
    for (const auto& [key, index] :
         {std::pair{QStringLiteral("使用者氏名"), 17}, {QStringLiteral("使用者住所"), 19}})
        if (!unstated(v.value(key)))
            add(QrStep::Set, QrField::Text1, index, key);
    // Any other kind leaves the field alone.
    if (v.value(QStringLiteral("種別")) == QStringLiteral("軽"))
        add(QrStep::Set, QrField::Text1, 4, QStringLiteral("種別"));
    if (!supplement)
        add(QrStep::Set, QrField::Text1, 5, QStringLiteral("用途"));
    // Reduced to two texts: whatever is stated and is not 自家用 becomes 事業用.
    if (const QString jiji = v.value(QStringLiteral("自家用/事業用")); !jiji.isEmpty())
        plan.steps.push_back({QrStep::Set, QrField::Text1, 6, QStringLiteral("自家用/事業用"),
                              jiji == QStringLiteral("自家用") ? jiji : QStringLiteral("事業用")});
    addStated(QrField::Text3, 0, QStringLiteral("乗車定員1"), true);
    addStated(QrField::Number1, 1, QStringLiteral("乗車定員2"), true);
    addStated(QrField::Number1, 2, QStringLiteral("最大積載量1"), true);
    addStated(QrField::Number1, 3, QStringLiteral("最大積載量2"), true);
    addStated(QrField::Number1, 5, QStringLiteral("車両総重量1"), true);
    addStated(QrField::Number1, 6, QStringLiteral("車両総重量2"), true);
    add(QrStep::Set, QrField::Number2, 0, QStringLiteral("走行距離計表示値"));
    return plan;
}

// Stops at the first step that does not fit, in step order, so the message names one value even
// when several are wrong.
QString QR_Refusal(const QrPlan& plan, const std::function<QrRoom(QrField field, int index)>& room)
{
    for (const QrStep& step : plan.steps) {
        if (step.value.isEmpty())
            continue; // a step that runs a handler carries no value
        const QString named = QStringLiteral("QRコードの") + step.key + QStringLiteral("「") + step.value +
                              QStringLiteral("」は取り込めません｡");
        // Comes before the exceptions for dates and "not stated", so a date that did not decode
        // whole is refused too.
        if (step.value.contains(QChar::ReplacementCharacter))
            return named;
        if (step.kind == QrStep::Date || unstated(step.value))
            continue; // a text that is no date leaves the date that is there; "not stated" is no value
        // Text is measured twice, since a full-width character is one character but two CP932
        // bytes: 品川 needs 2 characters and 4 bytes. A limit of 0 is not checked.
        const QrRoom r = room(step.field, step.index);
        if (r.number) {
            bool ok = false;
            const double v = step.value.toDouble(&ok);
            // Both limits are inclusive. With a range of 0 to 9999, 1200 fits, while 12.5, 10000
            // and an unreadable text are refused; the finite test keeps inf and nan out.
            if (!ok || !std::isfinite(v) || v != std::floor(v) || v < r.min || v > r.max)
                return named;
        } else if ((r.bytes > 0 && cp932::byteLength(step.value) > r.bytes) ||
                   (r.chars > 0 && step.value.size() > r.chars)) {
            return named;
        }
    }
    return {};
}

} // namespace lm::links
