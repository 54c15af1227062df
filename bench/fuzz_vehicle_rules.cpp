// Fuzz targets (libFuzzer) of the vehicle rules that read what a user types or a settings file holds:
// the identification rules (rule strings of the code-association settings against the certificate
// screen's texts) and the seating-capacity formula. Whatever the input, the rules answer: no exception
// escapes, nothing aborts, no undefined conversion (the targets are built with the address and
// undefined-behaviour sanitizers), and the answers stay inside their ranges.
//
// Built twice from this file: LM_FUZZ_CAPACITY 1 gives the capacity target, 0 the identification rules.
//   build/bench/lm_fuzz_capacity -max_total_time=300
//   build/bench/lm_fuzz_shikibetsu -max_total_time=300

#include "vehicle/capacity.h"
#include "vehicle/shikibetsu_rule.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>

namespace
{

// Stops the run with the input that broke a rule's promise (libFuzzer keeps it as a crash).
void require(bool promise)
{
    if (!promise)
        std::abort();
}

#if LM_FUZZ_CAPACITY

void fuzzCapacity(const QByteArray& input)
{
    const lm::CapacityResult r = lm::Capacity_Evaluate(QString::fromUtf8(input));
    require(r.value >= -1 && r.value <= 99);
    require((r.value == -1) == !r.message.isEmpty());
}

#else

// The input: one byte for the key and one for the body-shape kind, then the rule string and the eleven
// screen texts, separated by a unit separator (0x1F).
void fuzzRules(const QByteArray& input)
{
    if (input.size() < 2)
        return;
    const int key = static_cast<unsigned char>(input[0]) % (lm::ShikibetsuKeyCount + 2) - 1;
    QList<QByteArray> parts = input.mid(2).split('\x1f');
    while (parts.size() < 12)
        parts.append(QByteArray());
    const auto text = [&](int i) { return QString::fromUtf8(parts[i]); };
    lm::ShikibetsuSnapshot s;
    s.classNo = text(1);
    s.kana = text(2);
    s.shubetsu = text(3);
    s.yoto = text(4);
    s.jiji = text(5);
    s.capacity = text(6);
    s.maxLoad = text(7);
    s.maxLoadBracketed = text(8);
    s.gross = text(9);
    s.grossBracketed = text(10);
    s.shapeKind = static_cast<unsigned char>(input[1]) % 4;

    const lm::ShikibetsuOutcome out = lm::Shikibetsu_Match(key, text(0), s);
    require(out.field == lm::shikibetsuFieldOfKey(key));
    if (out.code) {
        static constexpr int firstKey[] = {0, 0, 2, 9, 13};
        require(out.field != lm::ShikibetsuField::None);
        require(*out.code == key - firstKey[static_cast<int>(out.field)]);
    }
    require(!(out.code && out.applyBodyShapeRule));
    // The field and condition tests on their own, with the rule string as the field text.
    lm::Kana_Match(text(0), s.kana);
    lm::ClassNo_Match(text(0), s.classNo);
    lm::Jiji_Match(text(0), s.jiji);
    lm::Teiin_Cond(text(0), s.capacity);
    lm::GrossWeight_Cond(text(0), s.gross, s.grossBracketed);
    lm::MaxLoad_Cond(text(0), s.maxLoad, s.maxLoadBracketed);
}

#endif

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
#if LM_FUZZ_CAPACITY
    fuzzCapacity(input);
#else
    fuzzRules(input);
#endif
    return 0;
}
