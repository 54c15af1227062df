// Fuzz targets (libFuzzer) of what comes in from outside the program: the dealer host's frames and
// blocks, the dealer's XML result, the certificate reader's records, e-CRB files, handheld uploads (blocks
// and tablet texts), line result frames, mailed reservation requests, settings INI files written and
// read back, the line's cancellation frames, the e-JIBAI return line and the dealer host's vehicle answer
// of any number of records. Whatever the input, an import answers: no exception escapes its handler, nothing
// aborts, no undefined conversion (the targets are built with the address and undefined-behaviour
// sanitizers), and what it takes lies inside the ranges of the columns it goes to.
//
// Built once per target from this file: LM_FUZZ_IMPORT names the target (see the table at the end).
//   build-fuzz/bench/lm_fuzz_ecrb -max_total_time=300 <corpus folder>

#include "certificate/electronic/ejibai_return.h"
#include "line/hhc_import.h"
#include "line/hhc_link.h"
#include "line/line_frame.h"
#include "line/line_handlers.h"
#include "line/result_decode.h"
#include "links/ai21_exchange.h"
#include "links/ai21_link.h"
#include "links/ai21_store.h"
#include "links/cardeed.h"
#include "links/ecrb.h"
#include "links/tecset.h"
#include "mail/reserve_mail.h"
#include "platform/codepage/codepage.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "print/marks.h"
#include "settings/mesinit_settings.h"
#include "store/db_error.h"
#include "store/input_boundary.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace
{

// Stops the run with the input that broke an import's promise (libFuzzer keeps it as a crash).
void require(bool promise)
{
    if (!promise)
        std::abort();
}

// Messages are answered at once with the first button: an import may tell the clerk, never wait.
struct SilentPrompter : lm::Prompter {
    int ask(const lm::MessageRequest&) override { return 1; }
};

// A file of the input in a folder of the run; each call a new name, so no reader's cache answers for an
// earlier input.
QString inputFile(const QByteArray& bytes, const char* suffix)
{
    static QTemporaryDir dir;
    static int n = 0;
    const QString path = dir.filePath(QStringLiteral("H%1%2").arg(++n).arg(QString::fromLatin1(suffix)));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

bool isMarkString(const QString& marks)
{
    return !lm::print::MarkString_Stranger(marks);
}

bool thickness(float v)
{
    return std::isfinite(v) && v >= 0 && v <= 99.9f;
}

// ---- dealer host -----------------------------------------------------------------------------------

void fuzzDealerHost(const QByteArray& input)
{
    using namespace lm::links;
    Ai21Store s;
    for (int b = 0; b < 5; ++b)
        s.blocks[size_t(b)] = input.mid(b * kAi21TextSize, kAi21TextSize).leftJustified(kAi21TextSize, ' ');
    const std::optional<int> count = Ai21_ItemCount(s.blocks[0]);
    require(!count || (*count >= 0 && *count <= 9999));
    bool bad = false;
    for (int b = 1; b < 5; ++b) {
        Ai21_TakeInstructions(s.instructions, s.blocks[size_t(b)], count.value_or(51), 30);
        Ai21_TakeParts(s.parts, s.blocks[size_t(b)], count.value_or(51), &bad);
    }
    for (const Ai21Part& p : s.parts)
        require(std::isfinite(p.quantity) && p.quantity >= 0 && p.quantity <= 999);
    const Ai21Vehicle v = Ai21_VehicleOf(s);
    require(!v.mileage || (*v.mileage >= 0 && *v.mileage <= 999999));
    require(v.designation.size() == 5 && v.category.size() == 4);
    require(v.carModelCode >= 0 && v.carModelCode < 899999999);
    Ai21TcpRecord r;
    r.bytes = input.left(kAi21TcpRecordSize).leftJustified(kAi21TcpRecordSize, ' ');
    const std::optional<int> seq = r.sequence();
    require(!seq || (*seq >= 0 && *seq <= 999));
}

// ---- dealer XML ------------------------------------------------------------------------------------

void fuzzDealerXml(const QByteArray& input)
{
    using namespace lm::links;
    const QString path = inputFile(input, ".xml");
    if (Tecset_ReadXml(path)) {
        const TecsetResult& t = tecsetResult();
        for (const QString* marks : {&t.acceptMarks, &t.maintMarks, &t.otherAcceptMarks, &t.otherMaintMarks})
            require(isMarkString(QString(*marks).remove(QChar(0))));
        if (const std::optional<int32_t> km = ECRB_Mileage(t.mileage))
            require(*km >= 0 && *km <= 999999);
        for (const auto& [wheel, value] : t.depth)
            if (const std::optional<float> mm = ECRB_Thickness(value))
                require(thickness(*mm));
    }
    QFile::remove(path);
}

// ---- certificate reader ----------------------------------------------------------------------------

void fuzzReaderRecord(const QByteArray& input)
{
    using namespace lm::links;
    CarDeedRecord r;
    r.bytes = input.left(kCarDeedRecordSize).leftJustified(kCarDeedRecordSize, ' ');
    const CarDeedValues v = CarDeed_Values(r);
    if (v.refusal.isEmpty())
        for (const auto& [index, value] : v.numbers)
            require(value >= 0 && value <= 999999);
}

// ---- e-CRB -----------------------------------------------------------------------------------------

void fuzzEcrb(const QByteArray& input)
{
    using namespace lm::links;
    const QString path = inputFile(input, ".bin");
    if (const std::optional<ECrbFileValues> v = ECRB_ReadValues(path); v && !ECRB_Refusal(*v)) {
        lm::IndexRec index;
        index.入庫回数 = 1;
        lm::SharyoRec car;
        lm::KensaRec kensa;
        try {
            ECRB_Apply(*v, index, car, kensa, 3);
        } catch (const std::out_of_range&) {
            // a 31st other item: the import refuses the file
        }
        for (int32_t km : car.走行距離)
            require(km >= 0 && km <= 999999);
        for (float mm : kensa.パッド残り)
            require(thickness(mm));
        for (float mm : kensa.タイヤ溝)
            require(thickness(mm));
        require(isMarkString(kensa.入検目視) && isMarkString(kensa.整備結果) &&
                isMarkString(kensa.その他点検記号));
    }
    QFile::remove(path);
}

// ---- handheld --------------------------------------------------------------------------------------

void fuzzHandheld(const QByteArray& input)
{
    using namespace lm::line;
    if (input.isEmpty())
        return;
    const int kind = uint8_t(input[0]) % 4;
    const QByteArray rest = input.mid(1);
    HhcJob j;
    j.index.入庫回数 = 1;
    try {
        if (kind == 3) {
            const QString path = inputFile(rest, ".bin");
            Hhc_ApplyTablet(j, path);
            QFile::remove(path);
        } else {
            const QByteArray b1 = rest.left(kHhcFrameSize).leftJustified(kHhcFrameSize, ' ');
            const QByteArray b2 = rest.mid(kHhcFrameSize, kHhcFrameSize).leftJustified(kHhcFrameSize, ' ');
            Hhc_ApplyBlocks(j, b1, b2, kind + 1);
        }
    } catch (const HhcImportError&) {
        return; // refused: nothing is written
    }
    for (int32_t km : j.sharyo.走行距離)
        require(km >= 0 && km <= 999999);
    for (float mm : j.kensa.パッド残り)
        require(thickness(mm));
    for (float mm : j.kensa.タイヤ溝)
        require(thickness(mm));
    require(isMarkString(j.kensa.入検目視) && isMarkString(j.kensa.完検目視));
}

// ---- line results ----------------------------------------------------------------------------------

void fuzzLineResult(const QByteArray& input)
{
    using namespace lm::line;
    if (input.size() < 2)
        return;
    LineFrame frame(input.mid(2));
    lm::KensaRec k;
    lm::SharyoRec vehicle;
    lm::CarModelRec model;
    lm::IndexRec index;
    index.入庫回数 = 1;
    DecodeSettings ds;
    ds.mes = &lm::settings::mesIni();
    ds.LineCpu = uint8_t(input[0]) % 10;
    ds.LineCpuActive = ds.LineCpu;
    ds.OwnCriteria = (uint8_t(input[1]) & 1) != 0;
    ds.brakeRejudge = (uint8_t(input[1]) & 2) != 0;
    ds.headlightRejudge = (uint8_t(input[1]) & 4) != 0;
    ds.bodyClass = (uint8_t(input[1]) >> 3) % 3;
    Result_Decode(frame, k, vehicle, model, index, ds);
}

// ---- mailed requests -------------------------------------------------------------------------------

void fuzzMailRequest(const QByteArray& input)
{
    const qsizetype nl = input.indexOf('\n');
    const QString sender = QString::fromUtf8(nl < 0 ? QByteArray() : input.left(nl));
    const QString body = QString::fromUtf8(nl < 0 ? input : input.mid(nl + 1));
    if (const std::optional<lm::mail::MailRequest> r = lm::mail::MailReserve_Read(sender, body)) {
        require(r->rec.走行距離 >= 0 && r->rec.走行距離 <= 999999);
        require(r->rec.車種コード >= 0);
    }
}

// ---- settings INI ----------------------------------------------------------------------------------

// A value the reading routines give back as written: no blank or quote at either end, no line break,
// every character with a CP932 form.
bool readsBackAsWritten(const QString& v)
{
    if (v.isEmpty() || v.contains(u'\r') || v.contains(u'\n') || !lm::cp932::unencodable(v).isEmpty())
        return false;
    const auto edge = [](QChar c) { return c.isSpace() || c == u'"' || c == u'\''; };
    return !edge(v.front()) && !edge(v.back());
}

bool plainName(const QString& n)
{
    return readsBackAsWritten(n) && !n.contains(u'=') && !n.contains(u'[') && !n.contains(u']') &&
           !n.contains(u';');
}

void fuzzSettingsIni(const QByteArray& input)
{
    QList<QByteArray> parts = input.split('\x1f');
    while (parts.size() < 4)
        parts.append(QByteArray());
    const QString file = inputFile(parts[0], ".ini");
    const QString section = QString::fromUtf8(parts[1]), key = QString::fromUtf8(parts[2]),
                  value = QString::fromUtf8(parts[3]);
    const QString before = lm::ini::GetPrivateProfileString(section, key, QStringLiteral("\x01"), file);
    const bool written = lm::ini::WritePrivateProfileString(section, key, value, file);
    if (written && plainName(section) && plainName(key) && readsBackAsWritten(value))
        require(lm::ini::GetPrivateProfileString(section, key, QString(), file) == value);
    if (!written)
        require(lm::ini::GetPrivateProfileString(section, key, QStringLiteral("\x01"), file) == before);
    QFile::remove(file);
}

// ---- line cancellations ----------------------------------------------------------------------------

// The entries of a cancellation frame: read whole, or the list refused for its missing end mark; nothing
// else may stop the reading (an index past the frame was the fault).
void fuzzLineCancel(const QByteArray& input)
{
    if (input.isEmpty())
        return;
    const bool serial = (uint8_t(input[0]) & 1) != 0;
    const bool alpha = (uint8_t(input[0]) & 2) != 0;
    try {
        const std::vector<lm::line::CancelEntry> entries =
            lm::line::LineCancel_Entries(input.mid(1), serial, alpha);
        require(entries.size() <= (serial ? 124u : 14u));
        for (const lm::line::CancelEntry& e : entries) {
            require(e.row >= 0 && e.row <= 255);
            require(serial || e.carId.size() >= 3);
        }
    } catch (const lm::DbError& e) {
        require(e.number() == lm::ErrBase + 99);
    }
}

// ---- e-JIBAI return --------------------------------------------------------------------------------

// The return line as the file's CP932 bytes: refused, or values a certificate can hold (a period that ends
// after it starts, dates of 平成 and 令和, a holder of at most 50 characters). No error leaves it.
void fuzzEJibaiReturn(const QByteArray& input)
{
    const qsizetype end = input.indexOf('\n');
    const std::optional<lm::certificate::EJibaiReturn> r =
        lm::certificate::EJibaiReturn_Parse(lm::cp932::decode(end < 0 ? input : input.left(end)));
    if (!r)
        return;
    const QDate first(1989, 1, 8), last(2117, 12, 31);
    require(r->start.isValid() && r->end.isValid() && r->end > r->start);
    require(r->start.date() >= first && r->end.date() <= last);
    require(!r->newExpiry || (r->newExpiry->date() >= first && r->newExpiry->date() <= last));
    require(r->holder.size() <= 50);
}

// ---- dealer-host vehicle answer --------------------------------------------------------------------

// An answer of 0 to 5 records (the first byte says how many came): usable or refused as no vehicle; a
// usable one is read without an error and within the columns' ranges.
void fuzzDealerAnswer(const QByteArray& input)
{
    using namespace lm::links;
    if (input.isEmpty())
        return;
    const int records = uint8_t(input[0]) % 6;
    Ai21Store s;
    for (int b = 0; b < records; ++b)
        s.blocks[size_t(b)] =
            input.mid(1 + b * kAi21TextSize, kAi21TextSize).leftJustified(kAi21TextSize, ' ');
    if (!Ai21_VehicleBlockUsable(s))
        return;
    Ai21Vehicle v;
    const std::optional<lm::InputFault> fault = lm::Input_Read([&] { v = Ai21_VehicleOf(s); });
    require(!fault);
    require(!v.mileage || (*v.mileage >= 0 && *v.mileage <= 999999));
    require(v.designation.size() == 5 && v.category.size() == 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentPrompter silent;
    lm::setPrompter(&silent);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
#if LM_FUZZ_IMPORT == 1
    fuzzDealerHost(input);
#elif LM_FUZZ_IMPORT == 2
    fuzzDealerXml(input);
#elif LM_FUZZ_IMPORT == 3
    fuzzReaderRecord(input);
#elif LM_FUZZ_IMPORT == 4
    fuzzEcrb(input);
#elif LM_FUZZ_IMPORT == 5
    fuzzHandheld(input);
#elif LM_FUZZ_IMPORT == 6
    fuzzLineResult(input);
#elif LM_FUZZ_IMPORT == 7
    fuzzMailRequest(input);
#elif LM_FUZZ_IMPORT == 8
    fuzzSettingsIni(input);
#elif LM_FUZZ_IMPORT == 9
    fuzzLineCancel(input);
#elif LM_FUZZ_IMPORT == 10
    fuzzEJibaiReturn(input);
#elif LM_FUZZ_IMPORT == 11
    fuzzDealerAnswer(input);
#else
#error "LM_FUZZ_IMPORT names no target"
#endif
    return 0;
}
