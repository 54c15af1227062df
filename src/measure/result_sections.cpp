/*
 * Judges the exhaust, speedometer, side-slip and headlight values of the display and turns signed
 * readings into a direction caption and a magnitude. The judging functions read the numbers back
 * from the captions, so the captions, directions included, must be filled first. A verdict pair
 * holds the safety verdict at 0 and the own-criteria verdict at 1, as two-bit fields with 1 for
 * pass and 2 for fail. Own criteria are judged first and only when switched on, so that the safety
 * colour is laid over the own colour. Exhaust_StandardTitles works out the row index of the
 * exhaust limits.
 */
#include "measure/result_sections.h"

#include "base/messages.h"
#include "lmstool/code_list.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/code_tables.h"
#include "store/db_error.h"
#include "store/job_db.h"

#include <algorithm>
#include <cmath>

namespace lm::measure
{

namespace
{
bool hasText(const QString& s)
{
    return !vb::Trim(s).isEmpty();
}

// Judges one value against an upper limit into a two-bit field kept by `keep`.
void judgeUpper(ResultView& v, int label, VerdictPair& pair, int keep, int passBit, int failBit,
                const std::array<float, 2>& limits, const settings::MesIniSettings& mes,
                const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    // A caption without a number leaves colour and verdict bits as they were.
    const auto value = Caption_Number(v.cap(label));
    if (!value)
        return;
    v.fore(label) = c.pass;
    const float x = float(*value);
    if (opt.OwnCriteriaJudge == 1) {
        // A value equal to the limit passes. With an own limit of 2.0 and a safety limit of 4.0, a
        // caption of 3.0 fails at index 1, passes at index 0 and keeps the own colour.
        const bool fail = x > limits[1];
        if (fail)
            v.fore(label) = c.own;
        pair[1] = (pair[1] & keep) | (fail ? failBit : passBit);
    }
    const bool fail = x > limits[0];
    if (fail)
        v.fore(label) = c.fail;
    pair[0] = (pair[0] & keep) | (fail ? failBit : passBit);
}

bool validRow(ResultView& v, int label, int index)
{
    // The limit tables are read at six positions, 0 to 5; any other index, such as -1 from
    // Exhaust_Index, turns the value black and its verdict bits are not touched.
    if (index >= 0 && index <= 5)
        return true;
    v.fore(label) = ColBlack;
    return false;
}

float quantize2(double r)
{
    // Rounds halves up to two decimals: 0.125 gives 13 after the Int and so 0.13.
    return float(vb::Int(r * 100 + 0.5) / 100);
}

void setBits(int& word, int mask, int bits)
{
    // The bits must lie inside the mask, since anything outside it would be added to a
    // neighbouring field.
    word = (word & ~mask) | bits;
}
} // namespace

int Exhaust_Index(int c)
{
    switch (c) {
    case 0:
    case 3:
        return 0;
    case 1:
    case 4:
        return 1;
    case 2:
    case 10:
        return 2;
    case 5:
    case 11:
        return 3;
    case 6:
    case 8:
        return 4;
    case 7:
    case 12:
        return 5;
    default:
        return -1;
    }
}

namespace
{

// The name of an engine kind in table エンジン of 各種コード.mdb (nothing when no row has the code).
// False when the database cannot be read: the failure has been reported under the section's title.
bool engineName(int code, std::optional<QString>& name)
{
    const QString source = QStringLiteral("各種コード"), description = QStringLiteral("エンジン種類");
    const auto report = [&](DbResult r) {
        Err_Raise(r, source, description);
        DbError_Report(QStringLiteral("排気ガス基準値タイトル設定"));
        return false;
    };
    const CodeTableDecl* decl = CodeTable_Find(QStringLiteral("エンジン"));
    const QString path = storeState().DataBaseDir + u'/' + decl->database;
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(path, true);
    } catch (const dao::DaoError&) {
        return report(DbNotOpened);
    }
    try {
        dao::Recordset rs = db->openRecordset(decl->table, dao::dbReadOnly, {{decl->codeColumn, code}});
        // A code without a row is a success with no name, which the caller shows as 不明.
        name = rs.eof() ? std::nullopt : std::optional<QString>(rs.value(decl->nameColumn).toString());
        rs.close();
        db->close();
        return true;
    } catch (const dao::DaoError& e) {
        db->close();
        return report(e.isLockError() ? DbLocked : DbTableError);
    }
}

} // namespace

void Exhaust_StandardTitles(ResultView& v, const CarModelRec& model, int& exhaustStdIndex,
                            bool judgementNeeded)
{
    const int c = model.・エンジン;
    if (c <= 2 || c == 5 || c == 6 || c == 7 || c == 9) {
        std::optional<QString> name;
        if (!engineName(c, name))
            return; // reported; the row and the label stay as they were
        v.cap(55) = name ? vb::StrConv(*name, vb::vbWide) : QStringLiteral("不明");
    }
    exhaustStdIndex = Exhaust_Index(c);
    // A kind of neither group cannot be judged: said when a judgement of the stage is due.
    if (exhaustStdIndex == -1 && model.排気量kw == 0 && judgementNeeded)
        Msg_Exclamation(QStringLiteral("エンジン種類が不明なため排気ガスの合否を判定できません｡\r\n"
                                       "合否判定が必要ならば装備画面でエンジン種類を設定してから\r\n"
                                       "検査結果表示を再実行して下さい｡"),
                        QStringLiteral("排気ガス合否判定基準値エラー"), 0);
}

void Result_ExhaustCO(ResultView& v, VerdictPair& ex, int index, const settings::MesIniSettings& mes,
                      const ResultOptions& opt)
{
    if (!validRow(v, 54, index))
        return;
    // CO owns bits 0-1, HC bits 2-3 and smoke bits 4-5 of one word, and each mask keeps the other
    // two. A word of 0x29 with CO now failing becomes 0x28 | 0x2 = 0x2A.
    judgeUpper(v, 54, ex, 0x3C, 0x1, 0x2,
               {float(mes.CoStd[0][size_t(index)]), float(mes.CoStd[1][size_t(index)])}, mes, opt);
}

void Result_ExhaustHC(ResultView& v, VerdictPair& ex, int index, const settings::MesIniSettings& mes,
                      const ResultOptions& opt)
{
    if (!validRow(v, 56, index))
        return;
    judgeUpper(v, 56, ex, 0x33, 0x4, 0x8,
               {float(mes.HcStd[0][size_t(index)]), float(mes.HcStd[1][size_t(index)])}, mes, opt);
}

void Result_Smoke(ResultView& v, VerdictPair& ex, int index, const settings::MesIniSettings& mes,
                  const ResultOptions& opt)
{
    if (!validRow(v, 58, index))
        return;
    judgeUpper(v, 58, ex, 0x0F, 0x10, 0x20,
               {float(mes.SmokeStd[0][size_t(index)]), float(mes.SmokeStd[1][size_t(index)])}, mes, opt);
}

// Settles the average from three readings, or from the second or first reading alone when the set
// is incomplete. A single reading is held against the threshold limit, an average against the
// absorption limit. A single reading that passes is itself shown as the average; one that fails
// empties caption 58 and sets EditKind of the readings still to follow to 1.
void Result_Smoke3(ResultView& v, VerdictPair& ex, int opacityIndex, ResultItems& items,
                   const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    if (!validRow(v, 58, opacityIndex))
        return;
    const JudgeColours c = Judge_Colours(opt, mes);
    const size_t row = size_t(opacityIndex);
    const double r1 = Caption_Lenient(v.cap(67)), r2 = Caption_Lenient(v.cap(68)),
                 r3 = Caption_Lenient(v.cap(69));
    v.fore(58) = c.pass;
    const QString& nf = items[58].NumFormat;
    auto judge = [&](double value, int what) { // what: 0 absorption, 1 threshold
        bool safetyFail = false;
        // Own criteria come first, so the value returned is always from the safety column; the
        // masking keeps bits 0-3, the CO and HC verdicts.
        for (int col = opt.OwnCriteriaJudge == 1 ? 1 : 0; col >= 0; --col) {
            const bool fail = float(value) > mes.OpacityStd[size_t(col)][size_t(what)][row];
            ex[size_t(col)] = (ex[size_t(col)] & 0xF) | (fail ? 0x20 : 0x10);
            if (col == 0)
                safetyFail = fail;
        }
        return safetyFail;
    };
    if (hasText(v.cap(67)) && hasText(v.cap(68)) && hasText(v.cap(69))) {
        const float a = float((float(r2) + float(r1) + float(r3)) / 3.0f);
        v.cap(58) = vb::Format(double(a), nf);
        // The average is judged as displayed: with two decimals, 0.801, 0.802 and 0.806 give
        // 0.803, and 0.80 is compared.
        judge(Caption_Lenient(v.cap(58)), 0);
    } else if (hasText(v.cap(68))) {
        const bool fail = judge(quantize2(r2), 1);
        v.cap(58) = fail ? QString() : vb::Format(r2, nf);
        items[69].EditKind = fail ? 1 : 0;
    } else if (hasText(v.cap(67))) {
        const bool fail = judge(quantize2(r1), 1);
        v.cap(58) = fail ? QString() : vb::Format(r1, nf);
        items[68].EditKind = items[69].EditKind = fail ? 1 : 0;
    }
    // Colour is taken from the verdict bits rather than from the judging, so without any reading
    // the bits left by an earlier call decide it.
    if (opt.OwnCriteriaJudge == 1 && (ex[1] & 0x30) == 0x20)
        v.fore(58) = c.own;
    if ((ex[0] & 0x30) == 0x20)
        v.fore(58) = c.fail;
    if (v.cap(57) == QStringLiteral("視認 (") + opt.PrtDieselVisualText + u')')
        v.fore(58) = c.pass;
}

void Caption_PlusMinus(double value, ResultView& v, int index, const QString& format)
{
    // The caption holds the error 40 - value: 42.5 gives － and 2.5, 40 gives no sign.
    // Result_Speedometer undoes this, so both must change together.
    const double e = double(float(40 - value));
    v.cap(index) = e > 0 ? QStringLiteral("＋") : e < 0 ? QStringLiteral("－") : QString();
    v.cap(index + 1) = vb::Format(std::abs(e), format);
}

void Caption_InOut(double value, ResultView& v, int index, const QString& format)
{
    // Label 46 takes the full-width words, other labels the half-width ones. A value of 0 writes
    // no direction, so an earlier one stays.
    const bool wide = index == 46;
    if (value > 0)
        v.cap(index) = wide ? QStringLiteral("ＩＮ") : QStringLiteral("IN");
    else if (value < 0)
        v.cap(index) = wide ? QStringLiteral("ＯＵＴ") : QStringLiteral("OUT");
    v.cap(index + 1) = vb::Format(std::abs(value), format);
}

// Positive means left. For 0 the caption is not written, and Result_HeadlightHorizontal finds no
// limit row when it is neither 左 nor 右.
void Caption_LeftRight(double value, ResultLabel& label)
{
    if (value > 0)
        label.caption = QStringLiteral("左");
    else if (value < 0)
        label.caption = QStringLiteral("右");
}

void Caption_UpDown(double value, ResultLabel& label)
{
    if (value > 0)
        label.caption = QStringLiteral("上");
    else if (value < 0)
        label.caption = QStringLiteral("下");
}

void Result_Speedometer(ResultView& v, VerdictPair& sp, const SharyoRec& vehicle,
                        const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    const auto magnitude = Caption_Number(v.cap(41));
    if (!magnitude)
        return;
    const JudgeColours c = Judge_Colours(opt, mes);
    // Narrowing lets － and - both count as minus; any other caption, an empty one included, is
    // taken as plus.
    const bool minus = vb::StrConv(v.cap(40), vb::vbNarrow) == QStringLiteral("-");
    const float a = minus ? float(40 + float(*magnitude)) : float(40 - float(*magnitude));
    v.fore(41) = c.pass;
    const size_t lo = vehicle.速度判定種別 == 0 ? 0 : 2;
    auto judge = [&](int col, uint32_t colour) {
        const auto& s = mes.SpeedoStd[size_t(col)];
        const bool fail = a < float(s[lo]) || a > float(s[lo + 1]);
        if (fail)
            v.fore(41) = colour;
        sp[size_t(col)] = fail ? 2 : 1;
    };
    if (opt.OwnCriteriaJudge == 1)
        judge(1, c.own);
    judge(0, c.fail);
}

void Result_SideSlip(ResultView& v, VerdictPair& ss, const CarModelRec& m,
                     const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    // With either flag set two values are judged, 62 and 64 with directions 61 and 63; otherwise
    // the single value 47 with direction 46.
    const bool two = m.・軸操舵 != 0 || m.四輪操舵 != 0;
    const std::array<std::array<int, 2>, 2> rows =
        two ? std::array<std::array<int, 2>, 2>{{{62, 61}, {64, 63}}}
            : std::array<std::array<int, 2>, 2>{{{47, 46}, {-1, -1}}};
    // Limits are stored as a magnitude with a flag, 1 for the IN side. As either may be the lower
    // one, the range is taken with min and max: +5 and -3 allow -3 to 5, so 4 OUT becomes -4 and
    // fails.
    auto signedLimit = [](int flag, float value) { return flag == 1 ? value : -value; };
    const float s1 = signedLimit(m.SSTフラグ1_保安, m.SST基準値1_保安),
                s2 = signedLimit(m.SSTフラグ2_保安, m.SST基準値2_保安);
    const float h1 = signedLimit(m.SSTフラグ1_社内, m.SST基準値1_社内),
                h2 = signedLimit(m.SSTフラグ2_社内, m.SST基準値2_社内);
    for (int n = 0; n < 2; ++n) {
        const int label = rows[size_t(n)][0];
        if (label < 0)
            break;
        const auto value = Caption_Number(v.cap(label));
        if (!value)
            continue;
        v.fore(label) = c.pass;
        float x = float(*value);
        bool fails[2] = {false, false};
        if (m.SST判定種別 == 0) {
            fails[1] = std::abs(x) > float(mes.SideSlipStd[1]);
            fails[0] = std::abs(x) > float(mes.SideSlipStd[0]);
        } else {
            // A value without a direction is 0.
            const QString dir = v.cap(rows[size_t(n)][1]);
            const bool in = dir == QStringLiteral("イン") || dir == QStringLiteral("ｲﾝ") ||
                            dir == QStringLiteral("ＩＮ") || dir == QStringLiteral("IN");
            const bool out = dir == QStringLiteral("アウト") || dir == QStringLiteral("ｱｳﾄ") ||
                             dir == QStringLiteral("ＯＵＴ") || dir == QStringLiteral("OUT");
            x = in ? x : out ? -x : 0.0f;
            fails[1] = x < std::min(h1, h2) || x > std::max(h1, h2);
            fails[0] = x < std::min(s1, s2) || x > std::max(s1, s2);
        }
        // The first value writes the whole word and the second adds its field, so the rows must
        // run in this order; a pass followed by a fail gives 1 | 8 = 9.
        for (int col = opt.OwnCriteriaJudge == 1 ? 1 : 0; col >= 0; --col) {
            if (fails[col])
                v.fore(label) = col == 1 ? c.own : c.fail;
            // The second value owns bits 2-3: judging again replaces them, never adds to them.
            if (n == 0)
                ss[size_t(col)] = fails[col] ? 2 : 1;
            else
                ss[size_t(col)] = (ss[size_t(col)] & ~0xC) | (fails[col] ? 8 : 4);
        }
    }
}

void Result_HeadlightCandela(ResultView& v, VerdictPair& hl, const CarModelRec& m, uint32_t beam,
                             const KensaRec& k, int stage, const settings::MesIniSettings& mes,
                             const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    const auto& std_ = mes.HeadlightStd;
    const bool own = opt.OwnCriteriaJudge == 1;
    auto val = [&](int label) -> std::optional<qint64> {
        const auto n = Caption_Number(v.cap(label));
        if (!n)
            return std::nullopt;
        return qint64(vb::Round(*n));
    };
    // One lamp against a minimum row: its own two bits at `shift`.
    auto lamp = [&](int label, int row, int shift) {
        const auto i = val(label);
        if (!i)
            return;
        v.fore(label) = c.pass;
        for (int col = own ? 1 : 0; col >= 0; --col) {
            // Captions are in hundreds and limits in units: 120 is compared as 12000. Reaching the
            // minimum passes.
            const bool fail = *i * 100 < std_[size_t(col)][size_t(row)];
            if (fail)
                v.fore(label) = col == 1 ? c.own : c.fail;
            setBits(hl[size_t(col)], 3 << shift, (fail ? 2 : 1) << shift);
        }
    };
    auto sub = [&](int label, int stored) -> std::optional<qint64> {
        // When the caption shows this text instead of a number, the stored reading of the stage
        // being shown is used.
        if (v.cap(label) == opt.PrtRunSubText4)
            return k.HLT光度[size_t(stage)][size_t(stored)];
        return val(label);
    };
    const int single = mes.TwoWheelSingleLamp;
    if (Beam_IsMain(beam)) {
        if (m.・前照灯数 == 0) {
            lamp(35, 0, 8);
            lamp(36, 0, 10);
            const auto r = val(35), l = val(36);
            if (r && l) {
                // The sum of both lamps has an upper limit in row 24. Only a fail is written,
                // 0xA00 over both fields, so the single lamps must be judged before it.
                for (int col = own ? 1 : 0; col >= 0; --col) {
                    if ((*r + *l) * 100 > std_[size_t(col)][24]) {
                        v.fore(35) = v.fore(36) = col == 1 ? c.own : c.fail;
                        setBits(hl[size_t(col)], 0xF00, 0xA00);
                    }
                }
            }
        } else if (m.・前照灯数 == 1) {
            auto pair = [&](int mainLabel, int subLabel, int stored, int passBits, int failBits) {
                const auto mainI = val(mainLabel);
                const auto subI = sub(subLabel, stored);
                if (!mainI || !subI)
                    return;
                v.fore(mainLabel) = v.fore(subLabel) = c.pass;
                for (int col = own ? 1 : 0; col >= 0; --col) {
                    const auto& s = std_[size_t(col)];
                    // A side fails only when the main lamp is below its minimum and the sum with
                    // the sub lamp is below the second one. With minima of 12000 and 15000, 110
                    // and 60 pass, since 17000 reaches the sum. The verdict goes into the fields
                    // of both lamps.
                    const bool fail = *mainI * 100 < s[1] && (*mainI + *subI) * 100 < s[3];
                    if (fail)
                        v.fore(mainLabel) = v.fore(subLabel) = col == 1 ? c.own : c.fail;
                    setBits(hl[size_t(col)], passBits | failBits, fail ? failBits : passBits);
                }
            };
            pair(35, 37, 0, 0x1100, 0x2200);
            pair(36, 38, 3, 0x4400, 0x8800);
            const auto r = val(35), l = val(36), sr = sub(37, 0), sl = sub(38, 3);
            if (r && l && sr && sl) {
                for (int col = own ? 1 : 0; col >= 0; --col) {
                    if ((*r + *l + *sr + *sl) * 100 > std_[size_t(col)][24]) {
                        for (int i : {35, 36, 37, 38})
                            v.fore(i) = col == 1 ? c.own : c.fail;
                        setBits(hl[size_t(col)], 0xFF00, 0xAA00);
                    }
                }
            }
        } else if (m.・前照灯数 == 2) {
            const int label = single == 1 ? 35 : 36;
            const int shift = single == 1 ? 8 : 10;
            lamp(label, 0, shift);
            if (const auto i = val(label)) {
                for (int col = own ? 1 : 0; col >= 0; --col) {
                    if (*i * 100 > std_[size_t(col)][24]) {
                        v.fore(label) = col == 1 ? c.own : c.fail;
                        setBits(hl[size_t(col)], 3 << shift, 2 << shift);
                    }
                }
            }
        }
        return;
    }
    // The dipped readings at 37 and 38 reuse bits 8-11, which hold values 35 and 36 on the main
    // beam, so the word can only be read together with the beam mode.
    const int row = beam == BeamDippedCut ? 8 : 16;
    const bool twoWheel = m.・前照灯数 == 2;
    if (!twoWheel || single == 1)
        lamp(37, row, 8);
    if (!twoWheel || single == 0)
        lamp(38, row, 10);
}

void Result_HeadlightHorizontal(ResultView& v, VerdictPair& hl, uint32_t beam, int bodyKind,
                                const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    const bool main = Beam_IsMain(beam);
    const int leftRow = main ? 5 : beam == BeamDippedCut ? 13 : 19;
    // Rightward limits of the left and the right lamp. A two-wheeler's one lamp takes the two-wheeler
    // row on the main beam only; on a dipped beam it keeps the lamp's own dipped row.
    const int single = mes.TwoWheelSingleLamp;
    struct Lamp {
        int value, dir, shift, rightRow;
    };
    // Rows from leftRow on are the leftward limit, the rightward limit of the lamp at 34 and the
    // rightward limit of the lamp at 32. On a cut-line beam these are 13, 14 and 15.
    const Lamp lamps[2] = {
        {32, 31, 4, main && bodyKind == 2 && single == 1 ? 22 : leftRow + 2},
        {34, 33, 6, main && bodyKind == 2 && single == 0 ? 22 : leftRow + 1},
    };
    for (const Lamp& l : lamps) {
        const auto value = Caption_Number(v.cap(l.value));
        if (!value)
            continue;
        v.fore(l.value) = c.pass;
        const QString dir = v.cap(l.dir);
        // Without 左 or 右 there is no limit to exceed, and the value counts as a pass; the row test
        // also keeps -1 from being used as an index.
        const int row = dir == QStringLiteral("左") ? leftRow : dir == QStringLiteral("右") ? l.rightRow : -1;
        for (int col = opt.OwnCriteriaJudge == 1 ? 1 : 0; col >= 0; --col) {
            const bool fail = row >= 0 && float(*value) > float(mes.HeadlightStd[size_t(col)][size_t(row)]);
            if (fail)
                v.fore(l.value) = col == 1 ? c.own : c.fail;
            setBits(hl[size_t(col)], 3 << l.shift, (fail ? 2 : 1) << l.shift);
        }
    }
}

void Result_HeadlightMode(ResultView& v, VerdictPair& hl, const KensaRec& k, const CarModelRec& m,
                          uint32_t beam, const settings::MesIniSettings& mes, const ResultOptions& opt)
{
    const JudgeColours c = Judge_Colours(opt, mes);
    v.Label2[1].caption = beam == BeamDippedCut ? QStringLiteral("すれ違い灯(ｶｯﾄﾗｲﾝあり)")
                          : beam == BeamDippedNoCut ? QStringLiteral("すれ違い灯(ｶｯﾄﾗｲﾝなし)")
                                                    : QStringLiteral("上向き灯");
    const bool twoWheel = m.・前照灯数 == 2;
    const int single = mes.TwoWheelSingleLamp;
    struct Lamp {
        bool judged;
        int value, dir, shift;
        float height;
    };
    // A height above 0 in the inspection row goes before the model's. For a two-wheeler only one
    // lamp is judged, at 29 for setting 1 and at 30 for 0.
    const Lamp lamps[2] = {
        {!(twoWheel && single != 1), 29, 59, 0, k.右灯高さ > 0 ? k.右灯高さ : m.右灯高さ},
        {!(twoWheel && single != 0), 30, 60, 2, k.左灯高さ > 0 ? k.左灯高さ : m.左灯高さ},
    };
    for (const Lamp& l : lamps) {
        if (!l.judged)
            continue;
        const auto value = Caption_Number(v.cap(l.value));
        if (!value)
            continue;
        v.fore(l.value) = c.pass;
        const float x = float(*value);
        const bool up = v.cap(l.dir) == QStringLiteral("上");
        for (int col = opt.OwnCriteriaJudge == 1 ? 1 : 0; col >= 0; --col) {
            const auto& s = mes.HeadlightStd[size_t(col)];
            bool fail;
            bool recolour = true;
            if (Beam_IsMain(beam)) {
                // Upward the limit is a fixed value; downward it is a percentage of lamp height,
                // so row 4 at 20 and a height of 80 allow 16.
                const float limit = up ? float(s[23]) : float(float(s[4]) * l.height / 100.0f);
                fail = x > limit;
            } else if (up) {
                fail = true;
                recolour = col == 0; // an upward dipped beam fails both; only the safety fail is shown
            } else {
                // A dipped beam must fall inside a band of two neighbouring rows: 9-10 up to a
                // height of 100, 11-12 above it, 17-18 without a cut line. The lower limit is
                // taken without its sign.
                const int upper = beam == BeamDippedCut ? (l.height <= 100 ? 9 : 11) : 17;
                fail = x < float(std::abs(s[size_t(upper)])) || x > float(s[size_t(upper + 1)]);
            }
            if (fail && recolour)
                v.fore(l.value) = col == 1 ? c.own : c.fail;
            // Vertical verdicts use bits 0-3 of the headlight word, horizontal ones 4-7 and
            // candela 8-15.
            setBits(hl[size_t(col)], 3 << l.shift, (fail ? 2 : 1) << l.shift);
        }
    }
}

} // namespace lm::measure
