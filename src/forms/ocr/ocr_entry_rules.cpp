/*
 * Applies the editing rules of the OCR sheets as free functions over one OcrSheetState and keeps
 * nothing of its own between calls. OcrBox_Conform decides what a box takes of a typed text; once
 * a box has changed, OcrBox_Change updates the business kind, the mark cell and the party fields,
 * and only then moves the focus. Rules that write boxes themselves, such as a caption or kind
 * click, set off the same change rule, so the order of their writes matters. TickedKind ties the
 * kind boxes to the code boxes, and MainAreaEnabled stops the page keys while the change-entry
 * window is open.
 */
#include "forms/ocr/ocr_entry_rules.h"

#include "base/text_helpers.h"
#include "base/value_rules.h"
#include "forms/ocr/ocr_legends.h"
#include "forms/ocr/ocr_parties.h"
#include "platform/vb/vb.h"
#include "print/ocr_change_panel.h"

#include <algorithm>
#include <utility>

namespace lm::forms
{

namespace
{

QString narrowed(const QString& s)
{
    return vb::StrConv(s, vb::vbNarrow);
}

// Exactly one half-width or full-width space. An empty text is not blank here, so callers test for
// it separately.
bool isBlankText(const QString& s)
{
    return s == QStringLiteral(" ") || s == QStringLiteral("　");
}

// Accepts half-width digits only, so a text that may hold full-width ones goes through narrowed()
// first. An empty text is no number.
bool digitsOnly(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The business-kind code in the boxes from 0; -1 when a box holds something that is not a digit.
int codeInBoxes(const OcrSheetState& st)
{
    // With two boxes the first counts tens: "1" and "1" give 11. A blank box adds nothing, so a
    // blank first box and "3" give 3. The weights are right for one or two boxes only.
    const int n = st.traits().codeBoxes;
    int code = 0;
    for (int i = 0; i < n; ++i) {
        const QString t = narrowed(st.imText2(i).trimmed());
        if (t.isEmpty())
            continue;
        if (!digitsOnly(t))
            return -1;
        code += t.toInt() * (i == n - 1 ? 1 : 10);
    }
    return code;
}

// The code an application-kind box writes (-1 when it empties the boxes).
int codeOfKind(const OcrSheetTraits& t, int kind)
{
    // TickedKind may be -1 when no kind is ticked, which ends here as "no code".
    if (kind < 0 || kind >= t.kindCodes.size())
        return -1;
    const OcrKindCode& k = t.kindCodes[kind];
    const QString first = k.first, second = t.codeBoxes == 2 ? k.second : QString();
    if (first.isEmpty() && second.isEmpty())
        return -1;
    // An empty text converts to 0, so a kind with only its second digit set, say "3", still gives
    // 3.
    return t.codeBoxes == 2 ? first.toInt() * 10 + second.toInt() : first.toInt();
}

int wayBackKind(const OcrSheetTraits& t, int code)
{
    for (const auto& [c, kind] : t.wayBack)
        if (c == code)
            return kind;
    return -1;
}

// Clears only the tick. TickedKind keeps its old value, and the caller sets the new one
// afterwards.
void untickKind(OcrSheetState& st)
{
    if (st.TickedKind >= 0 && st.has(ocrctl::Kind, st.TickedKind))
        st.setCheck(ocrctl::Kind, st.TickedKind, 0);
}

// The code box changed: a code of the way back ticks its application kind, any other code unticks the
// ticked one, except the code the ticked kind writes itself (a re-issue's 3 keeps 再交付 ticked).
void businessKindStep(OcrSheetState& st)
{
    // A blank last box means that the code is unfinished or was just emptied; the ticked kind is
    // left alone until the code is complete.
    const OcrSheetTraits& t = st.traits();
    if (t.wayBack.isEmpty() || st.imText2(t.codeBoxes - 1).trimmed().isEmpty())
        return;
    const int code = codeInBoxes(st);
    // A box with a non-digit gives code -1, which belongs to no kind, so the steps below untick
    // the present one.
    const int kind = code < 0 ? -1 : wayBackKind(t, code);
    if (kind >= 0) {
        if (kind == st.TickedKind)
            return;
        untickKind(st);
        st.TickedKind = kind;
        st.setCheck(ocrctl::Kind, kind, 1);
        return;
    }
    if (code >= 0 && code == codeOfKind(t, st.TickedKind))
        return;
    untickKind(st);
    st.TickedKind = -1;
}

bool isMarkedBox(const OcrSheetTraits& t, int index)
{
    for (const OcrRange& r : t.markedBoxes)
        if (r.contains(index))
            return true;
    return false;
}

// The Tab of SSTab1 changed by a key or a rule: the page selection runs.
void selectTab(OcrSheetState& st, int tab)
{
    const int n = st.traits().tabCount;
    if (n <= 1)
        return;
    // Wraps round at both ends. C++ keeps the sign of a remainder, hence the added n: with three
    // pages, page 3 becomes 0 and page -1 becomes ((-1) + 3) % 3 = 2.
    st.Tab = ((tab % n) + n) % n;
    OcrTab_Click(st);
}

// The codes of a two-box code the sheet shows now: a code whose printed caption is hidden is none.
QVector<int> shownPairCodes(const OcrSheetState& st, const OcrCodePair& pair)
{
    // A caption's Tag reads "box,value", and a two-box code is tagged with its first box. With
    // pair.tens 0, a hidden caption tagged "0,11" removes 11 from the codes.
    QVector<int> hidden;
    for (const int i : st.indices(ocrctl::Caption)) {
        const OcrCtl& c = st.at(ocrctl::Caption, i);
        const qsizetype comma = c.Tag.indexOf(u',');
        if (!c.Visible && comma > 0 && c.Tag.left(comma).trimmed().toInt() == pair.tens)
            hidden << c.Tag.mid(comma + 1).trimmed().toInt();
    }
    QVector<int> codes;
    for (const int code : pair.codes)
        if (!hidden.contains(code))
            codes << code;
    return codes;
}

// Whether a two-box code's boxes may hold `tens` and `units` (empty: a blank box): both, a code; the first
// alone, the tens of a code that its second box is still to complete; the second alone, a one-digit code.
// A box holding something other than a digit is its own rule's to judge.
bool pairMayHold(const QVector<int>& codes, const QString& tens, const QString& units)
{
    // The blank pair has to be let through before the digit tests, because digitsOnly refuses an
    // empty text.
    if (units.isEmpty() && tens.isEmpty())
        return true;
    if ((!tens.isEmpty() && !digitsOnly(tens)) || (!units.isEmpty() && !digitsOnly(units)))
        return true;
    // Codes 1 to 9 and 11 let a lone "1" stand, since 11 / 10 is 1, but not a lone "2", which no
    // code begins with.
    if (units.isEmpty())
        return std::any_of(codes.begin(), codes.end(), [t = tens.toInt()](int c) { return c / 10 == t; });
    return codes.contains((tens.isEmpty() ? 0 : tens.toInt()) * 10 + units.toInt());
}

// The pair's two texts with `taken` in box `index`.
std::pair<QString, QString> pairWith(const OcrSheetState& st, const OcrCodePair& pair, int index,
                                     const QString& taken)
{
    // The edited box still holds its old text at this point, so its side of the pair comes from
    // `taken` and only the other side is read from the sheet.
    const QString tens = index == pair.tens ? taken : narrowed(st.imText2(pair.tens).trimmed());
    const QString units = index == pair.tens + 1 ? taken : narrowed(st.imText2(pair.tens + 1).trimmed());
    return {tens, units};
}

// Gives exactly two characters for any input, so callers may read positions 0 and 1: "3" becomes "
// 3", and an empty text becomes two spaces.
QString rightAligned2(const QString& s)
{
    return (QStringLiteral("  ") + s).right(2);
}

} // namespace

// Three outcomes: nullopt refuses the edit, an empty string clears the box, anything else is the
// character to store. The order of the tests counts: a printed legend overrides the box's range,
// and name boxes return before the conversion so that their character stays as typed.
std::optional<QString> OcrBox_Conform(const OcrSheetTraits& t, int index, const QString& typed)
{
    const QStringList chars = Text_Characters(typed);
    if (chars.size() > 1)
        return std::nullopt;
    if (chars.isEmpty() || isBlankText(chars.first()))
        return QString();
    // A code box takes a code of its printed legend only.
    if (const QString legend = OcrBox_Legend(t.screen, index); !legend.isNull())
        return ValueRule_Code(legend, chars.first());
    const auto inAny = [index](const QVector<OcrRange>& ranges) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [index](const OcrRange& r) { return r.contains(index); });
    };
    if (inAny(t.nameBoxes))
        return chars.first();
    QString c = chars.first();
    // Only a character of a single UTF-16 unit is converted; a surrogate pair passes unchanged.
    // Full-width "ａ" (FF41) becomes "a" (0061) and then "A".
    if (c.size() == 1) {
        char16_t u = c.at(0).unicode();
        if (u >= 0xFF01 && u <= 0xFF5E) // full-width ASCII
            u = char16_t(u - 0xFEE0);
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - u'a' + u'A');
        c = QString(QChar(u));
    }
    // Address-rest boxes take what the conversion gives, even a kanji; the mark cell below the box
    // deals with characters that are not plain.
    if (inAny(t.markedBoxes))
        return c;
    const QChar ch = c.at(0);
    if (const QString takes = OcrBox_FieldTakes(t.screen, index); !takes.isNull())
        return ValueRule_Code(takes, c);
    if (c.size() == 1 && ((ch >= u'0' && ch <= u'9') || (ch >= u'A' && ch <= u'Z')))
        return c;
    return std::nullopt;
}

// The box's own rule goes first, since the pair test needs the converted character. With codes 1
// to 9 and 11 and "5" in the second box, typing "1" into the first would give 15 and is refused;
// with "1" in the second box it gives 11 and is taken.
std::optional<QString> OcrBox_Conform(const OcrSheetState& st, int index, const QString& typed)
{
    std::optional<QString> taken = OcrBox_Conform(st.traits(), index, typed);
    const OcrCodePair pair = OcrBox_CodePair(st.traits().screen, index);
    // Emptying a box is always taken: the clerk clears a pair box by box.
    if (!taken || taken->isEmpty() || pair.tens < 0)
        return taken;
    const auto [tens, units] = pairWith(st, pair, index, *taken);
    if (!pairMayHold(shownPairCodes(st, pair), tens, units))
        return std::nullopt;
    return taken;
}

QString OcrBox_RefusalText(const OcrSheetState& st, int index, const QString& typed)
{
    // If the box's own rule accepts the text, the refusal came from the pair, so the message shows
    // the two digits together and lists the codes still shown. Otherwise the text for the single
    // box applies.
    const std::optional<QString> own = OcrBox_Conform(st.traits(), index, typed);
    const OcrCodePair pair = OcrBox_CodePair(st.traits().screen, index);
    if (!own || pair.tens < 0)
        return OcrBox_RefusalText(st.traits(), index);
    const auto [tens, units] = pairWith(st, pair, index, *own);
    QStringList codes;
    for (const int c : shownPairCodes(st, pair))
        codes << QString::number(c);
    return pair.field + QStringLiteral("に ") + tens + units + QStringLiteral(" はありません｡入るのは ") +
           codes.join(u'・') + QStringLiteral(" のどれかです｡");
}

QString OcrBox_RefusalText(const OcrSheetTraits& t, int index)
{
    if (const QString legend = OcrBox_Legend(t.screen, index); !legend.isNull())
        return ValueRule_CodeRefusal(legend);
    // A digit field gets a plain sentence instead of a list of ten codes; a field with another
    // set, such as "-", has its characters named by the value rule.
    if (const QString takes = OcrBox_FieldTakes(t.screen, index); !takes.isNull())
        return takes == QStringLiteral("0123456789") ? QStringLiteral("この欄に入るのは数字１字です｡")
                                                     : ValueRule_CodeRefusal(takes);
    const auto inAny = [index](const QVector<OcrRange>& ranges) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [index](const OcrRange& r) { return r.contains(index); });
    };
    if (inAny(t.nameBoxes) || inAny(t.markedBoxes))
        return QStringLiteral("この欄に入るのは１字です｡");
    return QStringLiteral("この欄に入るのは数字か英字の１字です｡");
}

bool OcrPlainCharacter(const QString& text)
{
    const QString t = narrowed(text.trimmed());
    return t.isEmpty() || digitsOnly(t) || t == QStringLiteral("-");
}

// False for an empty text, unlike OcrPlainCharacter; callers for which a blank is fine test for it
// themselves.
bool OcrNumericText(const QString& text)
{
    return digitsOnly(narrowed(text.trimmed()));
}

void OcrBox_Change(OcrSheetState& st, int index)
{
    const OcrSheetTraits& t = st.traits();
    const QString text = st.imText2(index).trimmed();
    // Only the last code box starts the kind step, so the tens digit of a two-box code does not
    // change the ticked kind before the units follow.
    if (t.codeBoxes > 0 && index == t.codeBoxes - 1)
        businessKindStep(st);
    if (isMarkedBox(t, index) && st.has(ocrctl::Mark, index)) {
        // With hyphenMarks a "-" gets a marked cell; without it a "-" counts as plain and the cell
        // turns white. Digits and blanks are white either way, and a letter or kanji is marked.
        const bool plain = t.hyphenMarks ? text.isEmpty() || OcrNumericText(text) : OcrPlainCharacter(text);
        st.setLabel3(index, plain ? print::kLabelWhite : print::kLabelMarked);
    }
    OcrParty_BoxChange(st, index);
    const OcrControlRef box{ocrctl::Box, index};
    // A rule can write a box on a tab page that is not selected; such a change must not pull the
    // focus there.
    if (!st.onSelectedPage(box))
        return;
    // An emptied box keeps the focus, ready for its new character, instead of passing it on.
    if (text.isEmpty()) {
        st.focus(box);
        return;
    }
    for (const auto& [exitBox, target] : t.boxExits)
        if (exitBox == index) {
            // The last box of a run: the focus goes on to the given control, or stays.
            if (target.valid())
                st.focus(target);
            return;
        }
    // While the sheet is being filled nothing moves.
    if (!st.Filling) {
        st.focus(box);
        st.focusNext(box);
    }
}

void OcrBox_KeyDown(OcrSheetState& st, int index, int& keyCode)
{
    const OcrSheetTraits& t = st.traits();
    const OcrControlRef box{ocrctl::Box, index};
    switch (keyCode) {
    case ocrkey::Backspace:
        // The first box has no box before it: one Backspace clears it and returns to the first
        // name field.
        if (index == 0) {
            st.setImText2(0, QString());
            // A filled box is only cleared and keeps the focus. A second Backspace, now on an
            // empty box, steps back without clearing the box it reaches.
            st.focus({ocrctl::Text1, 0});
        } else if (!st.imText2(index).trimmed().isEmpty()) {
            st.setImText2(index, QString());
            st.focus(box);
        } else if (index == t.backspaceStays) {
            st.focus(box);
        } else {
            st.focusNext(box, false);
        }
        // Zero marks the key as used, so that it does not act a second time in the control.
        keyCode = 0;
        break;
    case ocrkey::Up:
    case ocrkey::Left:
        // A one-character box has nowhere to move its caret: the arrow goes to the box before.
        st.focusNext(box, false);
        keyCode = 0;
        break;
    case ocrkey::Down:
    case ocrkey::Right:
        st.focusNext(box, true);
        keyCode = 0;
        break;
    case ocrkey::Enter:
        // In these boxes Enter turns the page instead of going to the next box. The key is used up
        // even when the page does not turn.
        if (t.boxesWithoutExitKey.contains(index))
            OcrPage_Key(st, ocrkey::PageDown);
        else
            st.focusNext(box, true);
        keyCode = 0;
        break;
    case ocrkey::PageUp:
    case ocrkey::PageDown:
        // The key is used up only if a page really turned; on a one-page sheet it is left as it
        // came.
        if (OcrPage_Key(st, keyCode))
            keyCode = 0;
        break;
    default:
        break;
    }
}

void OcrText1_Change(OcrSheetState& st, int index)
{
    // The first character in name field 0 already sends the focus on to the boxes. The party rule
    // below still hears of every change, field 0 included.
    if (index == 0 && !st.imText1(0).trimmed().isEmpty())
        st.focus({ocrctl::Box, st.traits().firstBoxAfterText0});
    OcrParty_TextChange(st, index);
}

void OcrText1_KeyDown(OcrSheetState& st, int index, int& keyCode, const CodeListPorts& lists)
{
    if (keyCode == ocrkey::PageUp || keyCode == ocrkey::PageDown) {
        if (OcrPage_Key(st, keyCode))
            keyCode = 0;
        return;
    }
    if (keyCode != ocrkey::Down)
        return;
    if (index == 0) {
        // A negative downFromText0 means that the sheet has no target; Down is used up all the
        // same.
        if (st.traits().downFromText0 >= 0)
            st.focus({ocrctl::Box, st.traits().downFromText0});
        keyCode = 0;
        return;
    }
    // Only party fields with downOpens open their list; in other fields Down stays unused.
    for (const OcrPartyField& p : st.traits().parties)
        if (p.index == index && p.downOpens) {
            OcrParty_List(st, index, lists);
            keyCode = 0;
            return;
        }
}

void OcrDate_KeyDown(OcrSheetState& st, int index, int& keyCode)
{
    // Only the listed date fields turn the page on Enter. In the others Enter is left untouched
    // for the caller.
    if (keyCode == ocrkey::Enter && st.traits().datesWithoutExitKey.contains(index)) {
        selectTab(st, st.Tab + 1);
        keyCode = 0;
    } else if (keyCode == ocrkey::PageUp || keyCode == ocrkey::PageDown) {
        if (OcrPage_Key(st, keyCode))
            keyCode = 0;
    }
}

void OcrCombo_KeyDown(OcrSheetState& st, int& keyCode)
{
    if (keyCode == ocrkey::Enter && st.traits().comboEnterTarget.valid()) {
        st.focus(st.traits().comboEnterTarget);
        keyCode = 0;
    } else if (keyCode == ocrkey::PageUp || keyCode == ocrkey::PageDown) {
        if (OcrPage_Key(st, keyCode))
            keyCode = 0;
    }
}

bool OcrPage_Key(OcrSheetState& st, int keyCode)
{
    // OcrPanel_Click clears MainAreaEnabled while the change-entry window is open, so the page
    // cannot turn behind it. The result tells the key handlers whether to use up the key.
    if (st.traits().tabCount <= 1 || !st.MainAreaEnabled)
        return false;
    if (keyCode == ocrkey::PageDown)
        selectTab(st, st.Tab + 1);
    else if (keyCode == ocrkey::PageUp)
        selectTab(st, st.Tab - 1);
    else
        return false;
    return true;
}

void OcrTab_Click(OcrSheetState& st)
{
    // Tab must already hold the new page, as selectTab arranges; here only the frames and the
    // focus follow it.
    for (size_t i = 0; i < st.FrameEnabled.size(); ++i)
        st.FrameEnabled[i] = int(i) == st.Tab;
    const auto& focus = st.traits().tabFocus;
    if (st.Tab < 0 || st.Tab >= focus.size())
        return;
    // The candidates are tried in order and the first that can take the focus wins; if none can,
    // the focus stays where it is.
    for (const OcrControlRef& c : focus[st.Tab])
        if (st.canFocus(c)) {
            st.focus(c);
            return;
        }
}

void OcrCaption_Click(OcrSheetState& st, int index)
{
    if (st.Timer1Running || !st.has(ocrctl::Caption, index))
        return;
    const OcrSheetTraits& t = st.traits();
    QString tag = st.at(ocrctl::Caption, index).Tag;
    if (t.captionTrimmed)
        tag = tag.trimmed();
    // The Tag names the target box and the value to write: "177,3" writes "3" into box 177. A Tag
    // without a comma, or with nothing before it, makes the caption inert.
    const qsizetype comma = tag.indexOf(u',');
    if (comma <= 0)
        return;
    bool ok = false;
    const int box = tag.left(comma).trimmed().toInt(&ok);
    const QString value = tag.mid(comma + 1);
    if (!ok || !st.has(ocrctl::Box, box))
        return;
    if (t.captionNeedsEnabled && !st.at(ocrctl::Box, box).Enabled)
        return;
    if (t.captionFocusesBox)
        st.focus({ocrctl::Box, box});
    if (box == t.pairCodeBox && st.has(ocrctl::Box, box + 1)) {
        // A code of two digits over two boxes, right-aligned: a second click on it empties both.
        const QString wanted = rightAligned2(value.trimmed());
        const QString present = rightAligned2(st.imText2(box).trimmed() + st.imText2(box + 1).trimmed());
        if (wanted == present) {
            st.setImText2(box, QString());
            st.setImText2(box + 1, QString());
        } else {
            // The tens must be written before the units, because the change of the last code box
            // evaluates the whole code. Going from 3 to 11 with the units first would for a moment
            // read as code 1 and could tick that code's kind.
            st.setImText2(box, wanted.at(0) == u' ' ? QString() : QString(wanted.at(0)));
            st.setImText2(box + 1, QString(wanted.at(1)));
        }
        if (t.pairFocusSecond)
            st.focus({ocrctl::Box, box + 1});
        return;
    }
    const QString present = t.captionTrimmed ? st.imText2(box).trimmed() : st.imText2(box);
    // A second click on the same caption takes its value out again. With captionTrimmed both texts
    // are compared without outer spaces, otherwise exactly as they stand.
    st.setImText2(box, present == value ? QString() : value);
}

void OcrMark_Click(OcrSheetState& st, int index)
{
    const OcrSheetTraits& t = st.traits();
    if (t.markClick == OcrMarkClick::None || !isMarkedBox(t, index) || !st.has(ocrctl::Mark, index) ||
        !st.at(ocrctl::Mark, index).Enabled)
        return;
    // A mark cell without a box of the same index counts as blank.
    const QString text = st.has(ocrctl::Box, index) ? st.imText2(index) : QString();
    bool toggles = false;
    switch (t.markClick) {
    case OcrMarkClick::ToggleOrWhite:
        // A mark stands only under a character the machine cannot read; a digit's cell stays white.
        toggles = !OcrPlainCharacter(text);
        break;
    case OcrMarkClick::ToggleNonNumeric:
        // Here a blank or a number leaves the cell's colour as it is, whereas the other two modes
        // turn it white. A "-" toggles in this mode.
        if (text.isEmpty() || text == QStringLiteral(" ") || OcrNumericText(text))
            return;
        toggles = true;
        break;
    case OcrMarkClick::ToggleOrWhiteAll:
        // Differs from ToggleOrWhite in the hyphen: "-" toggles here but is forced to white there.
        toggles = !text.trimmed().isEmpty() && !OcrNumericText(text);
        break;
    case OcrMarkClick::None:
        return;
    }
    if (!toggles) {
        st.setLabel3(index, print::kLabelWhite);
        return;
    }
    st.setLabel3(index, st.Label3(index) == print::kLabelWhite ? print::kLabelMarked : print::kLabelWhite);
}

void OcrKind_Click(OcrSheetState& st, int index)
{
    const OcrSheetTraits& t = st.traits();
    // Runs after the box has taken its new value, so an unset tick here means that the clerk has
    // just removed it.
    if (!st.ticked(ocrctl::Kind, index)) {
        // Where the kinds decide the business kind, no kind ticked leaves it open.
        if (t.kindOffEmpties && t.codeBoxes > 0) {
            // These blank writes do not reach the kind logic again, since businessKindStep returns
            // at once on a blank last code box.
            for (int i = 0; i < t.codeBoxes; ++i)
                st.setImText2(i, QString());
            st.focus({ocrctl::Box, 0});
        }
        return;
    }
    // Only one application kind stays ticked: the previous one is cleared before the new index is
    // stored.
    if (st.TickedKind >= 0 && st.TickedKind != index && st.has(ocrctl::Kind, st.TickedKind))
        st.setCheck(ocrctl::Kind, st.TickedKind, 0);
    // Must be set before the code boxes are written. Their change runs businessKindStep, which
    // compares the code with TickedKind; with the old index there it could untick the kind just
    // clicked.
    st.TickedKind = index;
    if (index < t.kindCodes.size() && t.codeBoxes > 0) {
        const OcrKindCode& k = t.kindCodes[index];
        st.setImText2(0, k.first);
        if (t.codeBoxes == 2)
            st.setImText2(1, k.second);
    }
    if (t.codeBoxes > 0) {
        const int last = t.codeBoxes - 1;
        // The condition covers both tests before the "?". With two code boxes filled the focus
        // goes to box 2, just behind them; with a blank last box, or where the sheet wants the
        // code checked first, it goes to box 0.
        st.focus({ocrctl::Box, t.kindFocusesCode || st.imText2(last).trimmed().isEmpty() ? 0 : last + 1});
    }
}

void OcrCheck1_Click(OcrSheetState& st, int index)
{
    if (!st.traits().checkEnablesFields) {
        OcrParty_CheckClick(st, index);
        return;
    }
    // Check boxes 0 to 3 switch name fields 1 to 4, one index higher.
    if (index >= 0 && index <= 3 && st.has(ocrctl::Text1, index + 1))
        st.at(ocrctl::Text1, index + 1).Enabled = st.ticked(ocrctl::Check1, index);
    st.focus({ocrctl::Command, 0});
}

void OcrCheck2_Click(OcrSheetState& st, int index)
{
    const OcrSheetTraits& t = st.traits();
    const bool on = st.ticked(ocrctl::Check2, index);
    // Box 0 is the opposite of boxes 1 and 2: ticking it clears both, and removing its tick sets
    // both.
    if (index == 0) {
        st.setCheck(ocrctl::Check2, 1, on ? 0 : 1);
        st.setCheck(ocrctl::Check2, 2, on ? 0 : 1);
    } else if (index == 1) {
        // The range may have gaps, so each panel is tested before it is touched.
        for (int i = t.odometerPanels.first; i <= t.odometerPanels.last; ++i)
            if (st.has(ocrctl::Panel, i))
                st.at(ocrctl::Panel, i).Visible = on;
        if (st.has(ocrctl::Box, t.odometerBox)) {
            // Depending on the sheet, the odometer box disappears or stays visible but takes no
            // input.
            if (t.odometerBoxHides)
                st.at(ocrctl::Box, t.odometerBox).Visible = on;
            else
                st.at(ocrctl::Box, t.odometerBox).Enabled = on;
        }
    } else if (index == 2) {
        for (int i = t.workshopPanels.first; i <= t.workshopPanels.last; ++i)
            if (st.has(ocrctl::Panel, i))
                st.at(ocrctl::Panel, i).Visible = on;
    }
}

void OcrPanel_Click(OcrSheetState& st, int index)
{
    if (!st.has(ocrctl::Panel, index) || st.at(ocrctl::Panel, index).Tag != QStringLiteral("EDIT○"))
        return;
    // If runs overlap, the last one that contains the panel wins, as the loop does not stop at the
    // first.
    const OcrEditPanels* run = nullptr;
    for (const OcrEditPanels& e : st.traits().editPanels)
        if (e.panels.contains(index))
            run = &e;
    if (!run)
        return;
    // A vehicle without an odometer (body shape 1) has no mileage to change.
    if (run->editKind == 3 && st.BodyShapeNo == 1)
        return;
    // Set only after all the refusals above, so a click that opens nothing leaves EditKind alone.
    // OcrChange_Ok later uses it to know which item the entry belongs to.
    st.EditKind = run->editKind;
    QVariant value;
    switch (st.EditKind) {
    case 0:
        value = st.EditRegNo;
        break;
    case 1:
        value = st.EditKiboNo;
        break;
    case 2:
        value = st.EditChassisNo;
        break;
    default:
        // Mileage goes over as a number, the other three items as they are stored in the state.
        value = double(st.EditMileage);
        break;
    }
    print::Ocr_SetupFields(st, st.EditKind, value);
    // The position within the run picks the entry field for the part that was clicked. For a
    // registration number whose run starts at panel 20, panel 25 gives k = 5 and therefore field
    // 5; positions 0 to 3 give field 4, position 7 field 6, later ones field 7.
    const int k = index - run->panels.first;
    switch (st.EditKind) {
    case 0:
        st.focus({ocrctl::ChangeText, k < 4 ? 4 : k < 7 ? 5 : k < 8 ? 6 : 7});
        break;
    case 1:
        st.focus({ocrctl::ChangeText, k < 3 ? 5 : k < 4 ? 6 : 7});
        break;
    case 2:
        st.focus({ocrctl::ChangeText, 4});
        break;
    default:
        st.focus({ocrctl::ChangeNumber, 1});
        break;
    }
    // The sheet and its first three buttons stay locked until OcrChange_Close gives them back, so
    // the item cannot change under the open window.
    st.MainAreaEnabled = false;
    for (int i = 0; i < 3; ++i)
        if (st.has(ocrctl::Command, i))
            st.at(ocrctl::Command, i).Enabled = false;
}

} // namespace lm::forms
