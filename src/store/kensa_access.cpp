#include "store/kensa_access.h"

#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/prtinit_settings.h"
#include "store/job_row_access.h"
#include "store/kensa_codec.h"
#include "vehicle/vehicle_id.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace lm
{

namespace
{

using KensaField = fields::Field<KensaRec>;
using T = dao::ColumnType;
using fields::Conv;

template <class V> KensaField column(const QString& name, V KensaRec::*member, int size = 0)
{
    return fields::field(name, member, size);
}

// How a row's read takes the cell of a column kept in a form of its own (a row of digits, a caret list, a
// report with stored line breaks, a noise value): straight from the cell into the member by the column's
// kind, as a plain step chosen once for each list of fields, so that the read of a row calls no function
// object for these cells. Plain: the column is read as its field reads it.
struct CellRead {
    // SingleText: a name list kept as its element 0 alone, read by its field.
    enum Kind : unsigned char { Plain, Tenths, Flags, NameList, SingleText, Report, Noise };
    Kind kind = Plain;
    std::ptrdiff_t offset = 0; // of the member, or of its first element, in the record
    std::size_t count = 0;     // elements of the member
};

// A column of the list with the way its cell is read.
struct KensaColumn {
    KensaField field;
    CellRead read;
};

// The fields of F検査 and, beside each, how a row's read takes its cell.
struct KensaList {
    fields::FieldList<KensaRec> fields;
    std::vector<CellRead> reads;
    // The record the clear step leaves under the list's settings, and whether each field's member is known
    // by its place or its kind, so that a read can clear there what it does not write (readRowInPlace).
    KensaRec cleared{};
    bool membersKnown = false;

    KensaList& operator<<(KensaField f)
    {
        fields << std::move(f);
        reads.push_back(CellRead{});
        return *this;
    }
    KensaList& operator<<(KensaColumn c)
    {
        fields << std::move(c.field);
        reads.push_back(c.read);
        return *this;
    }
};

// Where `at(record)` lies in a record, in bytes from its start.
template <class At> std::ptrdiff_t offsetIn(At at)
{
    KensaRec& probe = fields::placeProbe<KensaRec>();
    return reinterpret_cast<const char*>(&at(probe)) - reinterpret_cast<const char*>(&probe);
}

template <class T, std::size_t N> CellRead cellRead(CellRead::Kind kind, std::array<T, N> KensaRec::*member)
{
    return CellRead{kind, offsetIn([member](KensaRec& r) -> T& { return (r.*member)[0]; }), N};
}

template <class T> std::span<T> elementsAt(KensaRec& r, const CellRead& k)
{
    return std::span<T>(&fields::memberAt<T>(r, k.offset), k.count);
}

// A report's text from its cell's bytes, its line breaks restored.
void takeReport(QString& text, const dao::StoredCell& c)
{
    dao::detail::assignUtf8(text, c.bytes, c.size);
    // Most reports hold no stored line break: the bytes are searched for one before the text is.
    if (std::string_view(c.bytes, std::size_t(c.size)).find("vbNewLine") != std::string_view::npos)
        kensa::LineBreaks_RestoreIn(text);
}

// The cell of a column into its member by the column's kind, as the column's field reads the value the
// cell holds; false leaves the cell to that read (a cell of another kind than the column's, a row of digits
// with other characters than ASCII). `Info` describes the column (dao::detail::FieldInfo, or what a read
// step keeps of it).
template <class Info>
bool takeCell(KensaRec& r, const CellRead& k, const dao::StoredCell& c, const Info& info)
{
    if (k.kind == CellRead::Noise)
        return fields::Conv<float>::take(fields::memberAt<float>(r, k.offset), c, info);
    if (!fields::cellAsStored(c, info) || c.kind != dao::StoredCell::Text)
        return false;
    switch (k.kind) {
    case CellRead::Tenths:
        return kensa::TenthsDigits_DecodeAscii(c.bytes, c.size, elementsAt<float>(r, k));
    case CellRead::Flags:
        return kensa::FlagDigits_DecodeAscii(c.bytes, c.size, elementsAt<uint8_t>(r, k));
    case CellRead::NameList:
        kensa::CaretList_DecodeUtf8(c.bytes, c.size, elementsAt<QString>(r, k));
        return true;
    case CellRead::Report:
        takeReport(fields::memberAt<QString>(r, k.offset), c);
        return true;
    default:
        return false;
    }
}

// The field's take of cells by takeCell.
KensaColumn takenAs(KensaField f, const CellRead& k)
{
    f.take = [k](KensaRec& r, const dao::StoredCell& c, const dao::detail::FieldInfo& i) {
        return takeCell(r, k, c, i);
    };
    return KensaColumn{std::move(f), k};
}

// A column held in one element of a member indexed by stage and by axle, lamp or reading.
template <class V, std::size_t N>
KensaField stageColumn(const QString& name, PerStage<V, N> KensaRec::*member, int stage, int index)
{
    KensaField f = fields::custom<KensaRec>(
        schema::Column{name, Conv<V>::type, 0},
        [=](KensaRec& r, const QVariant& v) { (r.*member)[stage][index] = Conv<V>::from(v); },
        [=](const KensaRec& r) { return Conv<V>::to((r.*member)[stage][index]); });
    fields::addCells<KensaRec, V>(f, [=](KensaRec& r) -> V& { return (r.*member)[stage][index]; });
    return f;
}

// A column kept as a text that `encode` makes of the record, bound as that text.
KensaField encodedText(KensaField f, const std::function<QString(const KensaRec&)>& encode)
{
    f.bind = [encode](const KensaRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
        return Conv<QString>::bind(encode(r), i, c);
    };
    return f;
}

QString stagePrefix(int stage)
{
    return stage == 0 ? QStringLiteral("前_") : QStringLiteral("完_");
}

// The 34 measurement columns of one stage, in position order.
void addBlocks(KensaList& list, int stage)
{
    const QString p = stagePrefix(stage);
    auto numbered = [&](const QString& base, auto member, int count) {
        for (int i = 0; i < count; ++i)
            list << stageColumn(p + base + QString::number(i + 1), member, stage, i);
    };
    auto single = [&](const QString& base, auto member) { list << fields::field(p + base, member, stage); };
    numbered(QStringLiteral("SST"), &KensaRec::SST, 2);
    numbered(QStringLiteral("BT左"), &KensaRec::BT左, 4);
    numbered(QStringLiteral("BT右"), &KensaRec::BT右, 4);
    numbered(QStringLiteral("BT差"), &KensaRec::BT差, 4);
    single(QStringLiteral("BT駐車"), &KensaRec::BT駐車);
    single(QStringLiteral("BT分離"), &KensaRec::BT分離);
    single(QStringLiteral("SMT"), &KensaRec::SMT);
    single(QStringLiteral("SMT表示灯"), &KensaRec::SMT表示灯);
    single(QStringLiteral("CO"), &KensaRec::CO);
    single(QStringLiteral("HC"), &KensaRec::HC);
    single(QStringLiteral("黒煙値"), &KensaRec::黒煙値);
    numbered(QStringLiteral("HLT光度"), &KensaRec::HLT光度, 4);
    numbered(QStringLiteral("HLT左右"), &KensaRec::HLT左右, 4);
    numbered(QStringLiteral("HLT上下"), &KensaRec::HLT上下, 4);
    single(QStringLiteral("判定"), &KensaRec::判定);
}

KensaColumn noiseColumn(const QString& name, float KensaRec::*member, int noiseFormat)
{
    KensaField f = fields::custom<KensaRec>(
        schema::Column{name, T::Single, 0},
        [=](KensaRec& r, const QVariant& v) { r.*member = Conv<float>::from(v); },
        [=](const KensaRec& r) { return kensa::Noise_ToStored(r.*member, noiseFormat); });
    // Read as any single is read; written in the noise format: the number Noise_ToStored gives, as the
    // real a single column stores it.
    f.bind = [=](const KensaRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
        if (!i.typed || i.type != T::Single || !std::isfinite(r.*member))
            return false;
        double stored = double(r.*member);
        if (noiseFormat == 0) {
            try {
                stored = double(vb::CInt(stored));
            } catch (const vb::VbError&) {
                return false; // the write reports it
            }
        }
        c.kind = dao::BoundCell::Real;
        c.real = stored;
        return true;
    };
    return takenAs(
        std::move(f),
        CellRead{CellRead::Noise, offsetIn([member](KensaRec& r) -> float& { return r.*member; }), 1});
}

// A list of names kept as a CaretList, or (特殊点検名 and アドバイス under kind 15) as element 0 alone.
template <std::size_t N>
KensaColumn nameListColumn(const QString& name, std::array<QString, N> KensaRec::*member, bool singleText)
{
    if (singleText) {
        return {encodedText(fields::custom<KensaRec>(
                                schema::Column{name, T::Memo, 0},
                                [=](KensaRec& r, const QVariant& v) {
                                    (r.*member)[0] = kensa::SingleText_Decode(v.toString());
                                },
                                [=](const KensaRec& r) { return Conv<QString>::to((r.*member)[0]); }),
                            [=](const KensaRec& r) { return (r.*member)[0]; }),
                cellRead(CellRead::SingleText, member)};
    }
    // Read straight from the row's bytes, element by element; written as the list encoded straight into
    // the column's cell, whose room a row's writer keeps from one save to the next.
    KensaField f = fields::custom<KensaRec>(
        schema::Column{name, T::Memo, 0},
        [=](KensaRec& r, const QVariant& v) { kensa::CaretList_Decode(v.toString(), r.*member); },
        [=](const KensaRec& r) { return Conv<QString>::to(kensa::CaretList_Encode(r.*member)); });
    f.bind = [member](const KensaRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
        // The checks of a text's cell (Conv<QString>::bind) before the cell is written.
        const std::span<const QString> elements(r.*member);
        if (!i.typed || (i.type != T::Text && i.type != T::Memo) ||
            (i.type == T::Text && i.size > 0 && kensa::CaretList_Length(elements) > i.size))
            return false;
        c.kind = dao::BoundCell::Text;
        kensa::CaretList_EncodeInto(elements, c.text);
        return true;
    };
    return takenAs(std::move(f), cellRead(CellRead::NameList, member));
}

// A column kept as `length` ASCII digits that `write` writes of the record, bound as those digits straight
// into the cell where the column is a text that holds them (else by the field's write).
KensaField asDigits(KensaField f, int length, const std::function<int(const KensaRec&, char*)>& write)
{
    return fields::boundBy<KensaRec>(
        std::move(f), [length, write](const KensaRec& r, const dao::detail::FieldInfo& i, dao::BoundCell& c) {
            return fields::bindAscii(i, c, length, [&](char* out) { return write(r, out); });
        });
}

// A column of ASCII digits is read straight from its cell's bytes, as the field's read decodes the text the
// column holds, without a text made for it (takeCell).
template <std::size_t N> KensaColumn tenthsColumn(const QString& name, std::array<float, N> KensaRec::*member)
{
    return takenAs(
        asDigits(
            fields::custom<KensaRec>(
                schema::Column{name, T::Text, int(3 * N)},
                [=](KensaRec& r, const QVariant& v) { kensa::TenthsDigits_Decode(v.toString(), r.*member); },
                [=](const KensaRec& r) { return QVariant(kensa::TenthsDigits_Encode(r.*member)); }),
            int(3 * N),
            [=](const KensaRec& r, char* out) { return kensa::TenthsDigits_Write(r.*member, out); }),
        cellRead(CellRead::Tenths, member));
}

template <std::size_t N>
KensaColumn flagsColumn(const QString& name, std::array<uint8_t, N> KensaRec::*member)
{
    return takenAs(
        asDigits(
            fields::custom<KensaRec>(
                schema::Column{name, T::Text, int(N)},
                [=](KensaRec& r, const QVariant& v) { kensa::FlagDigits_Decode(v.toString(), r.*member); },
                [=](const KensaRec& r) { return QVariant(kensa::FlagDigits_Encode(r.*member)); }),
            int(N), [=](const KensaRec& r, char* out) { return kensa::FlagDigits_Write(r.*member, out); }),
        cellRead(CellRead::Flags, member));
}

KensaColumn reportColumn(const QString& name, int stage)
{
    // Read straight from the row's bytes into the member, its line breaks restored there.
    return takenAs(
        encodedText(
            fields::custom<KensaRec>(
                schema::Column{name, T::Memo, 0},
                [=](KensaRec& r, const QVariant& v) {
                    r.SMT走行テスト内容[stage] = kensa::LineBreaks_FromStored(v.toString());
                },
                [=](const KensaRec& r) {
                    return Conv<QString>::to(kensa::LineBreaks_ToStored(r.SMT走行テスト内容[stage]));
                }),
            [=](const KensaRec& r) { return kensa::LineBreaks_ToStored(r.SMT走行テスト内容[stage]); }),
        CellRead{CellRead::Report,
                 offsetIn([stage](KensaRec& r) -> QString& { return r.SMT走行テスト内容[size_t(stage)]; }),
                 1});
}

KensaField memoColumn(const QString& name, QString KensaRec::*member)
{
    KensaField f = fields::field(name, member);
    f.column.type = T::Memo;
    return f;
}

void addResults(KensaList& list, const KensaSettings& s)
{
    const bool singleText = s.KirokuboKind == kensa::SingleTextKirokuboKind;
    list << column(QStringLiteral("測定キー"), &KensaRec::測定キー)
         << column(QStringLiteral("補助前照灯"), &KensaRec::補助前照灯)
         << column(QStringLiteral("指示針"), &KensaRec::指示針)
         << noiseColumn(QStringLiteral("警音器"), &KensaRec::警音器, s.音量書式)
         << noiseColumn(QStringLiteral("定常騒音"), &KensaRec::定常騒音, s.音量書式)
         << noiseColumn(QStringLiteral("排気騒音"), &KensaRec::排気騒音, s.音量書式)
         << column(QStringLiteral("黒煙濃度"), &KensaRec::黒煙濃度)
         << column(QStringLiteral("合否"), &KensaRec::合否)
         << memoColumn(QStringLiteral("入検目視"), &KensaRec::入検目視)
         << memoColumn(QStringLiteral("整備結果"), &KensaRec::整備結果)
         << memoColumn(QStringLiteral("完検目視"), &KensaRec::完検目視)
         << column(QStringLiteral("特殊点検記号"), &KensaRec::特殊点検記号)
         << nameListColumn(QStringLiteral("特殊点検名"), &KensaRec::特殊点検名, singleText)
         << column(QStringLiteral("その他点検記号"), &KensaRec::その他点検記号)
         << nameListColumn(QStringLiteral("その他点検名"), &KensaRec::その他点検名, false)
         << column(QStringLiteral("点検日"), &KensaRec::点検日)
         << column(QStringLiteral("整備日"), &KensaRec::整備日)
         << tenthsColumn(QStringLiteral("パッド残り"), &KensaRec::パッド残り)
         << tenthsColumn(QStringLiteral("タイヤ溝"), &KensaRec::タイヤ溝);
    for (int stage = 0; stage < 2; ++stage)
        for (int i = 0; i < 3; ++i)
            list << stageColumn(stagePrefix(stage) + QStringLiteral("DS%1回目").arg(i + 1), &KensaRec::DS,
                                stage, i);
    list << column(QStringLiteral("黒煙1回目"), &KensaRec::黒煙1回目)
         << column(QStringLiteral("黒煙2回目"), &KensaRec::黒煙2回目)
         << column(QStringLiteral("黒煙3回目"), &KensaRec::黒煙3回目)
         << column(QStringLiteral("適合証交付番号"), &KensaRec::適合証交付番号)
         << column(QStringLiteral("適合証交付日"), &KensaRec::適合証交付日)
         << column(QStringLiteral("標章交付有無"), &KensaRec::標章交付有無)
         << column(QStringLiteral("標章交付日"), &KensaRec::標章交付日)
         << column(QStringLiteral("最終検査申請日"), &KensaRec::最終検査申請日)
         << flagsColumn(QStringLiteral("パッド新品"), &KensaRec::パッド新品)
         << flagsColumn(QStringLiteral("タイヤ新品"), &KensaRec::タイヤ新品)
         << flagsColumn(QStringLiteral("ブレーキロック"), &KensaRec::ブレーキロック)
         << nameListColumn(QStringLiteral("アドバイス"), &KensaRec::アドバイス, singleText)
         << column(QStringLiteral("完成検査日"), &KensaRec::完成検査日)
         << column(QStringLiteral("検査員氏名1"), &KensaRec::検査員氏名1)
         << column(QStringLiteral("検査員氏名2"), &KensaRec::検査員氏名2)
         << column(QStringLiteral("検査員氏名3"), &KensaRec::検査員氏名3)
         << column(QStringLiteral("整備主任者"), &KensaRec::整備主任者)
         << column(QStringLiteral("ブレーキ単位"), &KensaRec::ブレーキ単位);
}

void addOpacityAndTests(KensaList& list)
{
    for (int stage = 0; stage < 2; ++stage) {
        const QString p = stagePrefix(stage);
        list << fields::field(p + QStringLiteral("オパシ1回目"), &KensaRec::オパシ1回目, stage)
             << fields::field(p + QStringLiteral("オパシ2回目"), &KensaRec::オパシ2回目, stage)
             << fields::field(p + QStringLiteral("オパシ3回目"), &KensaRec::オパシ3回目, stage)
             << fields::field(p + QStringLiteral("オパシ平均"), &KensaRec::オパシ平均, stage)
             << fields::field(p + QStringLiteral("オパシ視認"), &KensaRec::オパシ視認, stage);
    }
    list << column(QStringLiteral("オパシ計測"), &KensaRec::オパシ計測)
         << flagsColumn(QStringLiteral("Wタイヤ"), &KensaRec::Wタイヤ)
         << column(QStringLiteral("BT総和判定種別"), &KensaRec::BT総和判定種別)
         << flagsColumn(QStringLiteral("HLT_OVS"), &KensaRec::HLT_OVS);
    for (int stage = 0; stage < 2; ++stage)
        list << fields::field(stagePrefix(stage) + QStringLiteral("SMT走行テスト識別"),
                              &KensaRec::SMT走行テスト識別, stage)
             << reportColumn(stagePrefix(stage) + QStringLiteral("SMT走行テスト内容"), stage);
}

#define LM_TIMING(name) column(QStringLiteral(#name), &KensaRec::name)

void addFirstTimings(KensaList& list)
{
    list << LM_TIMING(タイヤ入力タイミング) << LM_TIMING(パッド入力タイミング)
         << LM_TIMING(その他の点検項目①入力タイミング) << LM_TIMING(その他の点検項目②入力タイミング)
         << LM_TIMING(その他の点検項目③入力タイミング) << LM_TIMING(その他の点検項目④入力タイミング)
         << LM_TIMING(その他の点検項目⑤入力タイミング) << LM_TIMING(その他の点検項目⑥入力タイミング)
         << LM_TIMING(その他の点検項目⑦入力タイミング) << LM_TIMING(特殊構造点検項目①入力タイミング)
         << LM_TIMING(特殊構造点検項目②入力タイミング) << LM_TIMING(その他の点検記号①入力タイミング)
         << LM_TIMING(その他の点検記号②入力タイミング) << LM_TIMING(その他の点検記号③入力タイミング)
         << LM_TIMING(その他の点検記号④入力タイミング) << LM_TIMING(その他の点検記号⑤入力タイミング)
         << LM_TIMING(その他の点検記号⑥入力タイミング) << LM_TIMING(その他の点検記号⑦入力タイミング)
         << LM_TIMING(特殊構造点検記号①入力タイミング) << LM_TIMING(特殊構造点検記号②入力タイミング);
}

void addItemTimings(KensaList& list)
{
    list << LM_TIMING(その他の点検項目08入力タイミング) << LM_TIMING(その他の点検記号08入力タイミング)
         << LM_TIMING(その他の点検項目09入力タイミング) << LM_TIMING(その他の点検記号09入力タイミング)
         << LM_TIMING(その他の点検項目10入力タイミング) << LM_TIMING(その他の点検記号10入力タイミング)
         << LM_TIMING(その他の点検項目11入力タイミング) << LM_TIMING(その他の点検記号11入力タイミング)
         << LM_TIMING(その他の点検項目12入力タイミング) << LM_TIMING(その他の点検記号12入力タイミング)
         << LM_TIMING(その他の点検項目13入力タイミング) << LM_TIMING(その他の点検記号13入力タイミング)
         << LM_TIMING(その他の点検項目14入力タイミング) << LM_TIMING(その他の点検記号14入力タイミング)
         << LM_TIMING(その他の点検項目15入力タイミング) << LM_TIMING(その他の点検記号15入力タイミング)
         << LM_TIMING(その他の点検項目16入力タイミング) << LM_TIMING(その他の点検記号16入力タイミング)
         << LM_TIMING(その他の点検項目17入力タイミング) << LM_TIMING(その他の点検記号17入力タイミング)
         << LM_TIMING(その他の点検項目18入力タイミング) << LM_TIMING(その他の点検記号18入力タイミング)
         << LM_TIMING(その他の点検項目19入力タイミング) << LM_TIMING(その他の点検記号19入力タイミング)
         << LM_TIMING(その他の点検項目20入力タイミング) << LM_TIMING(その他の点検記号20入力タイミング)
         << LM_TIMING(その他の点検項目21入力タイミング) << LM_TIMING(その他の点検記号21入力タイミング)
         << LM_TIMING(その他の点検項目22入力タイミング) << LM_TIMING(その他の点検記号22入力タイミング)
         << LM_TIMING(その他の点検項目23入力タイミング) << LM_TIMING(その他の点検記号23入力タイミング)
         << LM_TIMING(その他の点検項目24入力タイミング) << LM_TIMING(その他の点検記号24入力タイミング)
         << LM_TIMING(その他の点検項目25入力タイミング) << LM_TIMING(その他の点検記号25入力タイミング)
         << LM_TIMING(その他の点検項目26入力タイミング) << LM_TIMING(その他の点検記号26入力タイミング)
         << LM_TIMING(その他の点検項目27入力タイミング) << LM_TIMING(その他の点検記号27入力タイミング)
         << LM_TIMING(その他の点検項目28入力タイミング) << LM_TIMING(その他の点検記号28入力タイミング)
         << LM_TIMING(その他の点検項目29入力タイミング) << LM_TIMING(その他の点検記号29入力タイミング)
         << LM_TIMING(その他の点検項目30入力タイミング) << LM_TIMING(その他の点検記号30入力タイミング);
}

#undef LM_TIMING

void addLaterColumns(KensaList& list)
{
    addFirstTimings(list);
    list << column(QStringLiteral("右灯高さ"), &KensaRec::右灯高さ)
         << column(QStringLiteral("左灯高さ"), &KensaRec::左灯高さ);
    addItemTimings(list);
    list << column(QStringLiteral("H測定不可"), &KensaRec::H測定不可)
         << column(QStringLiteral("H測定不可視認チェック"), &KensaRec::H測定不可視認チェック)
         << column(QStringLiteral("一人車検"), &KensaRec::一人車検)
         << column(QStringLiteral("特殊構造点検項目③入力タイミング"),
                   &KensaRec::特殊構造点検項目③入力タイミング)
         << column(QStringLiteral("特殊構造点検記号③入力タイミング"),
                   &KensaRec::特殊構造点検記号③入力タイミング)
         << memoColumn(QStringLiteral("OBD診断入検目視"), &KensaRec::OBD診断入検目視)
         << memoColumn(QStringLiteral("OBD診断整備結果"), &KensaRec::OBD診断整備結果);
}

// The positions of the columns: the measurement blocks by position, the others by name (-1: no such
// column).
int kensaBlockPosition(int i)
{
    return i < KensaBlockColumns ? i + 1 : -1;
}
template <class Set> const QVector<int>& columnsAt(const Set& rs, const fields::FieldList<KensaRec>& list)
{
    return fields::listOrdinals(rs, list, kensaBlockPosition);
}

// The fields of F検査 and how a row's read takes their cells, built once per combination of settings:
// every call of the accessor needs them. Held for as long as the program runs.
const KensaList& kensaList(const KensaSettings& settings)
{
    static std::map<std::array<int, 4>, KensaList> built;
    const std::array<int, 4> key{settings.KirokuboKind, settings.音量書式, settings.BrakeUnit,
                                 settings.OpacityInUse};
    if (const auto it = built.find(key); it != built.end())
        return it->second;
    KensaList list;
    addBlocks(list, 0);
    addBlocks(list, 1);
    addResults(list, settings);
    addOpacityAndTests(list);
    addLaterColumns(list);
    Kensa_Clear(list.cleared, settings);
    list.membersKnown = true;
    for (int i = 0; i < list.fields.size(); ++i)
        if (list.fields[i].place.kind == fields::MemberPlace::None &&
            list.reads[size_t(i)].kind == CellRead::Plain)
            list.membersKnown = false;
    return built.emplace(key, std::move(list)).first->second;
}

// Read step (after the clear step): a Null column leaves its member at the cleared value. A value that
// does not fit its member ends the read as a database error; the members read so far keep their values.
void readRow(KensaRec& rec, const dao::Recordset& rs, const fields::FieldList<KensaRec>& list)
{
    const QVector<int> columns = columnsAt(rs, list);
    fields::forEachValue(rs, list, columns, [&](int i, const QVariant& v) {
        try {
            list[i].read(rec, v);
        } catch (const vb::VbError& e) {
            throw dao::DaoError(e.number() == vb::ErrOverflow ? dao::ErrNumericOverflow : dao::ErrReserved,
                                QStringLiteral("%1: %2").arg(list[i].column.name, v.toString()));
        }
    });
}

// readRow of a row handed over as cells, into the room the texts held before the clear step (`room`).
// The columns kept in a form of their own are taken by their kind (KensaList::reads).
void readRowCells(KensaRec& rec, const dao::StoredCell* cells, const dao::Recordset& rs,
                  const KensaList& list, fields::TextRoom<KensaRec>& room)
{
    const QVector<fields::ReadStep> steps = fields::listReadSteps(rs, list.fields, kensaBlockPosition);
    const CellRead* reads = list.reads.data();
    fields::forEachCell(
        rec, cells, rs, list.fields, steps,
        [&](int i, const dao::StoredCell& c, const auto& read) {
            try {
                if (reads[i].kind != CellRead::Plain && takeCell(rec, reads[i], c, steps[i].column))
                    return;
                read();
            } catch (const vb::VbError& e) {
                const QVariant v = fields::cellValue(c, rs.fieldInfos().at(steps[i].at));
                throw dao::DaoError(e.number() == vb::ErrOverflow ? dao::ErrNumericOverflow
                                                                  : dao::ErrReserved,
                                    QStringLiteral("%1: %2").arg(list.fields[i].column.name, v.toString()));
            }
        },
        &room);
}

// The members of field i to what the clear step leaves in them (list.cleared).
void clearField(KensaRec& rec, const KensaList& list, int i)
{
    const fields::MemberPlace place = list.fields[i].place;
    if (fields::withMember(rec, place, [&](auto& member) {
            member = fields::memberAt<std::decay_t<decltype(member)>>(list.cleared, place.offset);
            return true;
        }))
        return;
    const CellRead& k = list.reads[size_t(i)];
    const auto copy = [&](auto elements) {
        using T = typename decltype(elements)::value_type;
        const T* from = &fields::memberAt<T>(list.cleared, k.offset);
        std::copy(from, from + k.count, elements.begin());
    };
    switch (k.kind) {
    case CellRead::Tenths:
    case CellRead::Noise:
        copy(elementsAt<float>(rec, k));
        break;
    case CellRead::Flags:
        copy(elementsAt<uint8_t>(rec, k));
        break;
    case CellRead::NameList:
    case CellRead::SingleText:
    case CellRead::Report:
        copy(elementsAt<QString>(rec, k));
        break;
    case CellRead::Plain:
        break;
    }
}

// The read of a row handed over as cells into a record as it stands, without the clear step before it:
// each member its column holds is written over where it stands (a text decoded into the room it holds),
// and only the members the row leaves (a Null column; the elements after element 0 of a single-text
// list) are set to what the clear step leaves in them. A record read again and again so clears nothing it
// reads. A row whose read fails is read again after a whole clear step, as readRowCells reads it, so that
// it ends as that read ends and reports what that one reports. `list.membersKnown` must hold.
void readRowInPlace(KensaRec& rec, const dao::StoredCell* cells, const dao::Recordset& rs,
                    const KensaList& list, const KensaSettings& settings)
{
    const QVector<fields::ReadStep> steps = fields::listReadSteps(rs, list.fields, kensaBlockPosition);
    const CellRead* reads = list.reads.data();
    try {
        fields::forEachCell(
            rec, cells, rs, list.fields, steps,
            [&](int i, const dao::StoredCell& c, const auto& read) {
                const CellRead& k = reads[i];
                if (k.kind != CellRead::Plain && takeCell(rec, k, c, steps[i].column))
                    return;
                read();
                if (k.kind == CellRead::SingleText)
                    for (QString& element : elementsAt<QString>(rec, k).subspan(1))
                        if (!element.isNull())
                            element = QString();
            },
            static_cast<fields::TextRoom<KensaRec>*>(nullptr), [&](int i) { clearField(rec, list, i); });
    } catch (...) {
        fields::TextRoom<KensaRec> room(rec, list.fields);
        Kensa_Clear(rec, settings);
        readRowCells(rec, cells, rs, list, room); // throws as the first read did
    }
}

void writeRow(const KensaRec& rec, dao::RowCells& rs, const fields::FieldList<KensaRec>& list)
{
    const QVector<fields::CellStep> steps = fields::listSteps(rs, list, kensaBlockPosition);
    fields::writeBySteps(rec, rs, list, steps, [&rec](const KensaField& f) {
        try {
            return f.write(rec);
        } catch (const vb::VbError&) {
            throw dao::DaoError(dao::ErrNumericOverflow, f.column.name);
        }
    });
}

QString rowKey(const QString& key, int slot)
{
    return key + QString::number(slot);
}

dao::Recordset openRow(dao::Database& db, int mode, const QString& rowId)
{
    const int options = mode == ModeRead ? dao::dbReadOnly : dao::dbDenyWrite;
    return db.openRecordset(KensaTable, options, dao::Criteria{{QStringLiteral("車両ID"), rowId}});
}

// Where the vehicle's rows live: 各種データ.mdb always; インデックス.mdb too while it is on the board
// (its current visit), unless the switch keeps every visit in 各種データ.mdb.
struct KensaPlace {
    DbResult probeResult = DbOk;
    bool onBoard = false;
    uint8_t visit = 0;
};

KensaPlace locate(const QString& carIdDisp)
{
    KensaPlace place;
    if (storeState().UseIndexDB != -1)
        return place;
    const IndexProbe probe = Index_Probe(carIdDisp);
    if (probe.result == DbNotFound)
        return place;
    place.probeResult = probe.result;
    place.onBoard = probe.result == DbOk;
    place.visit = probe.visit;
    return place;
}

// Modes 0, 1, 4 and the modes without an operation, on the row of rec.VisitSlot.
DbResult oneRow(int mode, KensaRec& rec, JobDb db, int& ShowMsg, bool showNotFound, const KensaSettings& s)
{
    const QString key = RegNo_Convert(rec.車両ID, 1);
    return Frame_Run(db, KensaTable, ShowMsg, [&](dao::Database& database) -> DbResult {
        const KensaList& kensa = kensaList(s);
        const fields::FieldList<KensaRec>& list = kensa.fields;
        if (mode == ModeRead) {
            // The row's columns go straight into the record, by the table's read the database keeps.
            const dao::Recordset::Take taken =
                database.readByKey(KensaTable, QStringLiteral("車両ID"), rowKey(key, rec.VisitSlot),
                                   [&](const dao::StoredCell* cells, const dao::Recordset& rs) {
                                       if (kensa.membersKnown) {
                                           readRowInPlace(rec, cells, rs, kensa, s);
                                           return;
                                       }
                                       fields::TextRoom<KensaRec> room(rec, list);
                                       Kensa_Clear(rec, s);
                                       readRowCells(rec, cells, rs, kensa, room);
                                   });
            if (taken == dao::Recordset::Take::Taken)
                return DbOk;
            Frame_NotFound(rec.車両ID, KensaTable, showNotFound);
            Kensa_Clear(rec, s);
            return DbNotFound;
        }
        if (mode == ModeWrite) {
            // The row's place is searched, not its values: every column is written. A new row takes the
            // caller's values in either database.
            database.writeByKey(KensaTable, QStringLiteral("車両ID"), rowKey(key, rec.VisitSlot),
                                [&](dao::RowCells& row) { writeRow(rec, row, list); });
            return DbOk;
        }
        if (mode == ModeDelete) {
            // The row goes by its key as found: it is not read whole first.
            if (database.removeByKey(KensaTable, QStringLiteral("車両ID"), rowKey(key, rec.VisitSlot)))
                return DbOk;
            Frame_NotFound(rec.車両ID, KensaTable, showNotFound);
            return DbNotFound;
        }
        dao::Recordset rs = openRow(database, mode, rowKey(key, rec.VisitSlot));
        const bool found = !rs.eof();
        if (mode == ModeRead && found) {
            Kensa_Clear(rec, s);
            readRow(rec, rs, list);
            return DbOk;
        }
        Frame_NotFound(rec.車両ID, KensaTable, showNotFound);
        if (mode == ModeRead)
            Kensa_Clear(rec, s);
        return DbNotFound;
    });
}

// Modes 5 and 6 on the five slots of the vehicle in one database; `changed` is set when a row went.
DbResult allSlotsPass(int mode, const QString& key, const QString& newKey, JobDb db, int& ShowMsg,
                      bool& changed)
{
    return Frame_Run(db, KensaTable, ShowMsg, [&](dao::Database& database) -> DbResult {
        for (int slot = 1; slot <= 5; ++slot) {
            if (mode != ModeRekey) {
                // Each slot's row goes by its key as found.
                changed =
                    database.removeByKey(KensaTable, QStringLiteral("車両ID"), rowKey(key, slot)) || changed;
                continue;
            }
            dao::Recordset rs = openRow(database, mode, rowKey(key, slot));
            if (rs.eof())
                continue;
            rs.edit();
            rs.setValue(QStringLiteral("車両ID"), rowKey(newKey, slot));
            rs.update();
            changed = true;
        }
        return DbOk;
    });
}

} // namespace

KensaSettings KensaSettings::current()
{
    const settings::MesIniSettings& mes = settings::mesIni();
    KensaSettings s;
    s.KirokuboKind = settings::prtIni().KirokuboKind();
    s.音量書式 = mes.SoundFormat;
    s.BrakeUnit = mes.BrakeUnit;
    s.OpacityInUse = mes.OpacityInstalled;
    return s;
}

fields::FieldList<KensaRec> Kensa_Fields(const KensaSettings& settings)
{
    return kensaList(settings).fields;
}

void Kensa_Clear(KensaRec& rec, const KensaSettings& settings)
{
    auto toByte = [](int v) { return uint8_t(std::clamp(v, 0, 255)); };
    KensaRec_Clear(rec, toByte(settings.BrakeUnit), toByte(settings.OpacityInUse));
}

DbResult Kensa_Access(int mode, KensaRec& rec, int& ShowMsg, const QString& NewId,
                      const NotFoundFlag& ShowNotFound, const KensaSettings& settings)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    const KensaPlace place = locate(rec.車両ID);
    if (place.probeResult != DbOk) {
        // Index_Access has reported its own failure.
        storeState().AccDbName = dbname::Index;
        storeState().AccTblName = KensaTable;
        return place.probeResult;
    }

    if (mode != ModeDeleteAll && mode != ModeRekey) {
        const bool current = place.onBoard && place.visit == rec.VisitSlot;
        return oneRow(mode, rec, current ? JobDb::Index : JobDb::Kakushu, ShowMsg, showNotFound, settings);
    }

    // Modes 5 and 6 reach every copy of the vehicle's rows, whatever slot the record names, and change
    // all of them or none.
    QVector<JobDb> dbs;
    if (place.onBoard)
        dbs << JobDb::Index;
    dbs << JobDb::Kakushu;
    const QString key = RegNo_Convert(rec.車両ID, 1);
    const QString newKey = mode == ModeRekey ? RegNo_Convert(NewId, 1) : QString();
    bool changed = false;
    const DbResult r = Rekey_InTransaction(
        dbs, KensaTable, ShowMsg, [&](int& passShowMsg, PassFailure& failure) -> DbResult {
            for (JobDb db : dbs) {
                const DbResult pass = allSlotsPass(mode, key, newKey, db, passShowMsg, changed);
                if (pass != DbOk) {
                    failure = {JobDb_Name(db), KensaTable, false};
                    return pass;
                }
            }
            return DbOk;
        });
    if (r == DbOk && mode == ModeDeleteAll && !changed)
        return DbNotFound;
    return r;
}

} // namespace lm
