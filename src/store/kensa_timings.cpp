/*
 * Supplies two fixed tables of pointers to KensaRec members, so that a loop over check numbers can
 * replace code that names each member. A pair holds no data of its own: a caller applies it to a
 * record, as in rec.*pair.first, to read or set that record's timing. The two functions share no
 * state and can be called in any order.
 */
#include "store/kensa_timings.h"

namespace lm
{

const std::array<KensaTimingPair, 30>& KensaRec_OtherCheckTimings()
{
    // Built once, on the first call, and shared by later callers, so the returned reference stays
    // valid until program exit. Position is the only link to the check number: index n - 1 is
    // check n, so index 7 gives the members numbered 08. A new row must go in at its number, with
    // the 項目 member first and the 記号 member second.
    static const std::array<KensaTimingPair, 30> pairs{{
        {&KensaRec::その他の点検項目①入力タイミング, &KensaRec::その他の点検記号①入力タイミング},
        {&KensaRec::その他の点検項目②入力タイミング, &KensaRec::その他の点検記号②入力タイミング},
        {&KensaRec::その他の点検項目③入力タイミング, &KensaRec::その他の点検記号③入力タイミング},
        {&KensaRec::その他の点検項目④入力タイミング, &KensaRec::その他の点検記号④入力タイミング},
        {&KensaRec::その他の点検項目⑤入力タイミング, &KensaRec::その他の点検記号⑤入力タイミング},
        {&KensaRec::その他の点検項目⑥入力タイミング, &KensaRec::その他の点検記号⑥入力タイミング},
        {&KensaRec::その他の点検項目⑦入力タイミング, &KensaRec::その他の点検記号⑦入力タイミング},
        {&KensaRec::その他の点検項目08入力タイミング, &KensaRec::その他の点検記号08入力タイミング},
        {&KensaRec::その他の点検項目09入力タイミング, &KensaRec::その他の点検記号09入力タイミング},
        {&KensaRec::その他の点検項目10入力タイミング, &KensaRec::その他の点検記号10入力タイミング},
        {&KensaRec::その他の点検項目11入力タイミング, &KensaRec::その他の点検記号11入力タイミング},
        {&KensaRec::その他の点検項目12入力タイミング, &KensaRec::その他の点検記号12入力タイミング},
        {&KensaRec::その他の点検項目13入力タイミング, &KensaRec::その他の点検記号13入力タイミング},
        {&KensaRec::その他の点検項目14入力タイミング, &KensaRec::その他の点検記号14入力タイミング},
        {&KensaRec::その他の点検項目15入力タイミング, &KensaRec::その他の点検記号15入力タイミング},
        {&KensaRec::その他の点検項目16入力タイミング, &KensaRec::その他の点検記号16入力タイミング},
        {&KensaRec::その他の点検項目17入力タイミング, &KensaRec::その他の点検記号17入力タイミング},
        {&KensaRec::その他の点検項目18入力タイミング, &KensaRec::その他の点検記号18入力タイミング},
        {&KensaRec::その他の点検項目19入力タイミング, &KensaRec::その他の点検記号19入力タイミング},
        {&KensaRec::その他の点検項目20入力タイミング, &KensaRec::その他の点検記号20入力タイミング},
        {&KensaRec::その他の点検項目21入力タイミング, &KensaRec::その他の点検記号21入力タイミング},
        {&KensaRec::その他の点検項目22入力タイミング, &KensaRec::その他の点検記号22入力タイミング},
        {&KensaRec::その他の点検項目23入力タイミング, &KensaRec::その他の点検記号23入力タイミング},
        {&KensaRec::その他の点検項目24入力タイミング, &KensaRec::その他の点検記号24入力タイミング},
        {&KensaRec::その他の点検項目25入力タイミング, &KensaRec::その他の点検記号25入力タイミング},
        {&KensaRec::その他の点検項目26入力タイミング, &KensaRec::その他の点検記号26入力タイミング},
        {&KensaRec::その他の点検項目27入力タイミング, &KensaRec::その他の点検記号27入力タイミング},
        {&KensaRec::その他の点検項目28入力タイミング, &KensaRec::その他の点検記号28入力タイミング},
        {&KensaRec::その他の点検項目29入力タイミング, &KensaRec::その他の点検記号29入力タイミング},
        {&KensaRec::その他の点検項目30入力タイミング, &KensaRec::その他の点検記号30入力タイミング},
    }};
    return pairs;
}

const std::array<KensaTimingPair, 3>& KensaRec_SpecialCheckTimings()
{
    // The array size must match the rows: a missing row would still compile and leave a pair of
    // null member pointers at the end.
    static const std::array<KensaTimingPair, 3> pairs{{
        {&KensaRec::特殊構造点検項目①入力タイミング, &KensaRec::特殊構造点検記号①入力タイミング},
        {&KensaRec::特殊構造点検項目②入力タイミング, &KensaRec::特殊構造点検記号②入力タイミング},
        {&KensaRec::特殊構造点検項目③入力タイミング, &KensaRec::特殊構造点検記号③入力タイミング},
    }};
    return pairs;
}

} // namespace lm
