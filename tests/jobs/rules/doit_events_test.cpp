// The certificate screen's focus, key, entry and leave rules over its snapshot, without the screen.
#include "jobs/intake/doit_events.h"

#include "jobs/intake/doit_read.h"

#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test::doit_events_test
{
namespace
{

using namespace Qt::StringLiterals;
using intake::AddressKey_Lookup;
using intake::AxleBox_Click;
using intake::AxleBoxOutcome;
using intake::CapacityKey_Refusal;
using intake::ChassisNo_OnLeave;
using intake::CompletionTime_Change;
using intake::DoitFields;
using intake::DoitSnapshot;
using intake::DoitState;
using intake::Focus_Step;
using intake::FocusEventFacts;
using intake::FocusStep;
using intake::kTrue;
using intake::Mileage_Change;
using intake::NoiseRegulation_Change;
using intake::NumberChange_Check;
using intake::NumberChangeStep;
using intake::PlateLock;
using intake::RecordKind_Change;
using intake::RegNo_LockPlan;
using intake::Serial_Leave;
using intake::SerialLeave;
using intake::SizeClass_DefaultDue;
using intake::TextField;
using intake::TextFocus_Rule;
using intake::TextFocusFacts;
using intake::TextFocusRequest;
using intake::TextKey_Rule;
using intake::TextKeyRequest;
using intake::TextKeyRule;
using intake::TextLeave_Rule;
using intake::TextLeaveRule;
using intake::TypedKey_Filter;
using intake::TypedKeyRequest;
using intake::TypedName_Leave;
using intake::TypedNameOutcome;
using intake::UnitChoice_Click;
using intake::UnitChoice_Enter;
using intake::UnitChoicePlan;
using intake::UserRow_FromRequester;

// Checks the rules that decide what the certificate screen does on focus, keys, changes and
// leaving a field. The rules work on plain data: DoitFields holds what the controls show,
// DoitState what the screen remembers, and an answer comes back as a return value, as changed
// fields or as a request in the state for focus or a beep. Nearly all tests run a table of cases,
// each on fresh data or with its inputs set anew, and name the failing case in the message. Fields
// are addressed by group and index, group 1 being imText1 and group 2 imText2.
TEST(DoitFocusEvents, WindowsOverTheScreenAndRefusedEntriesHoldBackTheLeaveRules)
{
    // A message box or a list that takes the focus does not count as leaving: no rule runs, the
    // field stays tracked, and coming back to it runs nothing either. If the focus then lands on a
    // different field, the leave that was missed is made up through leaveOther. While an entry is
    // refused, leaving some other field runs nothing; leaving the refused field itself runs its
    // rule again.
    const struct {
        const char* what;
        FocusEventFacts e;
        FocusStep step;
    } cases[] = {
        {"a field left by Tab",
         {false, Qt::TabFocusReason, true, false, false, false},
         {true, false, true, false, false}},
        {"a field left for a message box",
         {false, Qt::ActiveWindowFocusReason, true, false, false, false},
         {false, false, false, false, false}},
        {"a field left for a list",
         {false, Qt::PopupFocusReason, true, false, false, false},
         {false, false, false, false, false}},
        {"a field left on the way back to a refused one",
         {false, Qt::OtherFocusReason, true, false, true, false},
         {false, false, false, false, false}},
        {"the refused field left again",
         {false, Qt::TabFocusReason, true, false, true, true},
         {true, false, true, false, false}},
        {"an untracked field left",
         {false, Qt::TabFocusReason, false, true, false, false},
         {true, false, false, false, false}},
        {"a field entered by Tab",
         {true, Qt::TabFocusReason, false, false, false, false},
         {true, false, false, true, false}},
        {"a field entered by a click",
         {true, Qt::MouseFocusReason, false, false, false, false},
         {true, false, false, true, true}},
        {"back from a message box without having been left",
         {true, Qt::ActiveWindowFocusReason, true, false, false, false},
         {false, false, false, false, false}},
        {"the screen activated on another field",
         {true, Qt::ActiveWindowFocusReason, false, true, false, false},
         {true, true, false, true, false}},
        {"entered while the field before was not left",
         {true, Qt::OtherFocusReason, false, true, false, false},
         {true, true, false, true, false}},
        {"the refused field takes the focus back",
         {true, Qt::OtherFocusReason, false, false, true, true},
         {true, false, false, true, false}},
    };
    // The steps are compared part by part, so a failure names the flag that is wrong as well as
    // the case.
    for (const auto& c : cases) {
        const FocusStep s = Focus_Step(c.e);
        EXPECT_EQ(s.runRule, c.step.runRule) << c.what;
        EXPECT_EQ(s.leaveOther, c.step.leaveOther) << c.what;
        EXPECT_EQ(s.untrack, c.step.untrack) << c.what;
        EXPECT_EQ(s.track, c.step.track) << c.what;
        EXPECT_EQ(s.byMouse, c.step.byMouse) << c.what;
    }
}

TEST(DoitKeys, EachFieldsKeyRule)
{
    DoitFields f;
    // Gives the user's address a value while the user's name stays empty. Enter copies the
    // requester's row in the empty name and does nothing special in the filled address.
    f.imText1[19].Text = u"東京都"_s; // a user address of its own
    // Down is used up by the rule, since the list or the search takes its place. Enter comes back
    // with enter set but not used, even where a rule runs with it. The keypad's Enter counts like
    // the main one.
    const struct {
        const char* what;
        int group, index, key;
        TextKeyRule rule;
        bool enter, used;
    } cases[] = {
        {"Down opens the office list", 1, 0, Qt::Key_Down, TextKeyRule::OpenList, false, true},
        {"Down opens the fuel list", 1, 12, Qt::Key_Down, TextKeyRule::OpenList, false, true},
        {"Down in the record book", 2, 3, Qt::Key_Down, TextKeyRule::OpenList, false, true},
        {"Down in the requester's address searches", 1, 16, Qt::Key_Down, TextKeyRule::AddressLookup, false,
         true},
        {"Enter in the requester's address", 1, 16, Qt::Key_Return, TextKeyRule::AddressLookup, true, false},
        {"keypad Enter in the designation", 1, 13, Qt::Key_Enter, TextKeyRule::ModelCodeEnter, true, false},
        {"Enter in the classification", 1, 21, Qt::Key_Return, TextKeyRule::ModelCodeEnter, true, false},
        {"Enter in the model", 1, 9, Qt::Key_Return, TextKeyRule::ModelRule, true, false},
        {"Enter in an empty user name", 1, 17, Qt::Key_Return, TextKeyRule::UserRowCopy, true, false},
        {"Enter in a user address of its own", 1, 19, Qt::Key_Return, TextKeyRule::None, true, false},
        {"Enter in the chassis number", 1, 10, Qt::Key_Return, TextKeyRule::None, true, false},
        {"Enter in the reception items", 2, 3, Qt::Key_Return, TextKeyRule::None, true, false},
        {"a letter", 1, 9, Qt::Key_A, TextKeyRule::None, false, false},
        {"Up", 1, 0, Qt::Key_Up, TextKeyRule::None, false, false},
    };
    for (const auto& c : cases) {
        const TextKeyRequest r = TextKey_Rule(f, c.group, c.index, c.key);
        EXPECT_EQ(r.rule, c.rule) << c.what;
        EXPECT_EQ(r.enter, c.enter) << c.what;
        EXPECT_EQ(r.used, c.used) << c.what;
    }
    // A name of two blanks must still ask for the copy, as it did when empty.
    f.imText1[17].Text = u"  "_s;
    EXPECT_EQ(TextKey_Rule(f, 1, 17, Qt::Key_Return).rule, TextKeyRule::UserRowCopy) << "blanks are empty";
}

TEST(DoitKeys, TypedCharactersArePassedReplacedOrDropped)
{
    DoitFields f;
    // The displacement already holds a rotor sign, so a further x is one too many while a digit
    // still fits.
    f.imText1[20].Text = u"653x"_s;
    // Three results are possible. A key that passes is not used; a replaced one is used and brings
    // the character to insert, as z brings Z; a dropped one is used with nothing to insert.
    // clearTag is separate from these: in the displacement it is set for the digit that passes and
    // also for the sign that is dropped.
    const struct {
        const char* what;
        int group, index;
        QString typed;
        bool used;
        std::optional<QChar> insert;
        bool clearTag;
    } cases[] = {
        {"a capital in the model passes", 1, 9, u"A"_s, false, std::nullopt, false},
        {"a small letter in the model becomes a capital", 1, 9, u"z"_s, true, QChar(u'Z'), false},
        {"a letter in the designation goes", 1, 13, u"a"_s, true, std::nullopt, false},
        {"a digit in the designation passes", 1, 13, u"7"_s, false, std::nullopt, false},
        {"a class number cannot begin with F", 1, 1, u"F"_s, true, std::nullopt, false},
        {"a digit in the displacement passes and forgets the raw value", 1, 20, u"2"_s, false, std::nullopt,
         true},
        {"a second rotor sign in the displacement goes", 1, 20, u"x"_s, true, std::nullopt, true},
        {"a letter in the postal code goes", 2, 5, u"a"_s, true, std::nullopt, false},
        {"a dash in the telephone passes", 2, 6, u"-"_s, false, std::nullopt, false},
        {"any character in the memo passes", 2, 7, u"@"_s, false, std::nullopt, false},
        {"a control character is not filtered", 1, 13, u"\r"_s, false, std::nullopt, false},
        {"an input-method text is not filtered", 1, 13, u"あい"_s, false, std::nullopt, false},
        {"no text", 1, 13, QString(), false, std::nullopt, false},
    };
    // Input-method text and control characters must come through unfiltered, otherwise the
    // designation box would swallow Enter or a finished conversion.
    for (const auto& c : cases) {
        const TypedKeyRequest r = TypedKey_Filter(f, c.group, c.index, c.typed);
        EXPECT_EQ(r.used, c.used) << c.what;
        EXPECT_EQ(r.insert, c.insert) << c.what;
        EXPECT_EQ(r.clearTag, c.clearTag) << c.what;
        // A discarded key says what the box takes; a passed or replaced one says nothing.
        EXPECT_EQ(r.refusal.isEmpty(), !r.used || r.insert.has_value()) << c.what;
    }
    // Backspace is in the accepted list because it arrives as a character too; refusing it would
    // keep the user from correcting the capacity.
    for (const QString& ok : {u"5"_s, u"+"_s, u"("_s, u")"_s, u"/"_s, u"."_s, u"\b"_s})
        EXPECT_TRUE(CapacityKey_Refusal(ok).isEmpty()) << ok.toStdString();
    for (const QString& refused : {u"a"_s, u"-"_s, u"*"_s, u" "_s})
        EXPECT_FALSE(CapacityKey_Refusal(refused).isEmpty()) << refused.toStdString();
}

// Fills the requester's name, code and address in 14, 15 and 16. The user's row lies three places
// further, so 14 goes to 17, 15 to 18 and 16 to 19.
DoitSnapshot withRequesterRow()
{
    DoitSnapshot h;
    h.f.imText1[14].Text = u"山田 花子"_s;
    h.f.imText1[15].Text = u"13101"_s;
    h.f.imText1[16].Text = u"東京都千代田区丸の内一丁目"_s;
    return h;
}

TEST(DoitKeys, EmptyUserRowTakesTheRequesterRow)
{
    // Enter in the name (17) copies all three fields and names the next focus itself, because the
    // fields just filled are to be skipped. The last argument tells whether there is a base
    // location to go to.
    DoitSnapshot h = withRequesterRow();
    UserRow_FromRequester(h.f, h.s, 17, true);
    EXPECT_EQ(h.f.imText1[17].Text, u"山田 花子"_s);
    EXPECT_EQ(h.f.imText1[18].Text, u"13101"_s);
    EXPECT_EQ(h.f.imText1[19].Text, u"東京都千代田区丸の内一丁目"_s);
    EXPECT_EQ(Control_Text(h.s.Request.focus), u"CSComboBox1(0)"_s) << "on to the base location";

    h = withRequesterRow();
    UserRow_FromRequester(h.f, h.s, 17, false);
    EXPECT_EQ(Control_Text(h.s.Request.focus), u"imDate1(2)"_s)
        << "without a base location, on to the expiry";

    // A fresh snapshot for each part, as the call before has filled the user's row and it would no
    // longer be empty.
    h = withRequesterRow();
    h.f.imText1[17].Text = u"佐藤 一郎"_s;
    // From the address (19) just the address is taken. The typed name must not be overwritten, the
    // code beside it stays empty, and no focus is asked for.
    UserRow_FromRequester(h.f, h.s, 19, true);
    EXPECT_EQ(h.f.imText1[17].Text, u"佐藤 一郎"_s) << "the address alone";
    EXPECT_TRUE(h.f.imText1[18].Text.isEmpty());
    EXPECT_EQ(h.f.imText1[19].Text, u"東京都千代田区丸の内一丁目"_s);
    EXPECT_TRUE(Control_Text(h.s.Request.focus).isEmpty()) << "Enter moves on by itself";
}

TEST(DoitKeys, AddressKeyLooksUpAChangedAddressOrProposesTheOfficesCity)
{
    // The tag remembers the address of the last lookup, and Enter searches again only when the
    // trimmed text differs from it. The answer has three forms: nothing means no lookup, 0 the
    // search itself, kTrue just the postal code. For example, 港区 with blanks around it and an
    // empty tag gives kTrue and leaves 港区 in the tag, so the next Enter does nothing.
    const struct {
        const char* what;
        bool enter;
        QString address, tag, ownerCode;
        int newInput, readerUsed;
        std::optional<int> lookup;
        QString tagAfter;
    } cases[] = {
        {"Down always searches", false, u"港区"_s, u"港区"_s, QString(), 0, 0, 0, u"港区"_s},
        {"a typed address: only its postal code", true, u" 港区 "_s, QString(), QString(), 0, 0, kTrue,
         u"港区"_s},
        {"an address unchanged since the last Enter", true, u"港区"_s, u"港区"_s, QString(), 0, 0,
         std::nullopt, u"港区"_s},
        {"the same address read from the certificate", true, u"港区"_s, u"港区"_s, QString(), 0, kTrue, kTrue,
         u"港区"_s},
        {"an address emptied after an owner code", true, QString(), u"港区"_s, u"13101"_s, 0, 0, kTrue,
         QString()},
        {"an address emptied, no owner code", true, QString(), u"港区"_s, QString(), 0, 0, 0, QString()},
        {"an address emptied, a code too long for an owner", true, QString(), u"港区"_s, u"131010"_s, 0, 0, 0,
         QString()},
        {"an empty address of a new input: the office's city", true, QString(), QString(), QString(), kTrue,
         0, 0, QString()},
        {"an empty address of a known vehicle", true, QString(), QString(), QString(), 0, 0, std::nullopt,
         QString()},
        {"an empty address read from the certificate", true, QString(), QString(), QString(), kTrue, kTrue,
         std::nullopt, QString()},
    };
    // For an emptied address the length of the code decides: the five digits 13101 can be an owner
    // code and give kTrue, while the six of 131010 cannot and give 0. An address that was empty
    // before is looked up just for a new input whose values did not come from the certificate
    // reader.
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.f.imText1[16] = {c.address, c.tag};
        h.f.imText1[15].Text = c.ownerCode;
        h.s.NewInput = c.newInput;
        h.s.CertReaderUsed = c.readerUsed;
        EXPECT_EQ(AddressKey_Lookup(h.f, h.s, c.enter), c.lookup) << c.what;
        EXPECT_EQ(h.f.imText1[16].Tag, c.tagAfter) << c.what;
    }
}

TEST(DoitKeys, EnterInTheUnitGoesToTheFuelOrTheFirstOpenAxle)
{
    // The order is fixed: fuel, then the axle boxes 10, 11 and 12, and the first enabled one wins.
    // Box 13 is where the focus goes when none of them is open, so there is always a next field.
    const struct {
        const char* what;
        bool fuel, frontFront, frontRear, rearFront;
        QString next;
    } cases[] = {
        {"the fuel", true, true, true, true, u"imText1(12)"_s},
        {"a trailer: the front axle", false, true, true, true, u"ImNumber1(10)"_s},
        {"the front-rear axle", false, false, true, true, u"ImNumber1(11)"_s},
        {"the rear-front axle", false, false, false, true, u"ImNumber1(12)"_s},
        {"the rear axle at last", false, false, false, false, u"ImNumber1(13)"_s},
    };
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.f.imText1[12].Enabled = c.fuel;
        h.f.ImNumber1[10].Enabled = c.frontFront;
        h.f.ImNumber1[11].Enabled = c.frontRear;
        h.f.ImNumber1[12].Enabled = c.rearFront;
        UnitChoice_Enter(h.f, h.s);
        EXPECT_EQ(Control_Text(h.s.Request.focus), c.next) << c.what;
    }
}

TEST(DoitFieldEntry, ListFieldsOpenTheirListOnlyWhenEmptyAndNotAlreadyOpen)
{
    // A list opens by itself when the field is empty, or holds 該当なし, which counts as empty. A
    // request for the list opens it in spite of a value. Opening is held back on a click, during
    // the host exchange, while the reader's values are applied, before the first activation, and
    // when the focus comes back from the list. Without that last rule an empty field would reopen
    // its list each time it was closed.
    const struct {
        const char* what;
        int group, index;
        QString text;
        TextFocusFacts facts;
        bool firstActivate;
        bool openList, selectAll, listDone;
    } cases[] = {
        {"an empty office", 1, 0, QString(), {}, false, true, false, false},
        {"an office during the dealer-host exchange",
         1,
         0,
         QString(),
         {.hostBusy = true},
         false,
         false,
         false,
         false},
        {"a size class with a value", 1, 4, u"普通"_s, {}, false, false, true, false},
        {"a size class of none", 1, 4, u"該当なし"_s, {}, false, true, false, false},
        {"a size class with a list asked for",
         1,
         4,
         u"普通"_s,
         {.listRequested = true},
         false,
         true,
         false,
         false},
        {"back from its list", 1, 4, QString(), {.listInProgress = true}, false, false, true, true},
        {"entered by a click", 1, 8, QString(), {.byMouse = true}, false, false, false, false},
        {"a click into a filled list field", 1, 8, u"箱型"_s, {.byMouse = true}, false, false, false, false},
        {"while the reader's values are applied",
         1,
         12,
         QString(),
         {.popupSuppress = true},
         false,
         false,
         true,
         false},
        {"before the first activation", 1, 5, QString(), {}, true, false, true, false},
        {"the chassis number is no list", 1, 10, QString(), {}, false, false, false, false},
        {"an empty record book", 2, 3, QString(), {}, false, true, false, false},
        {"a record book with a value", 2, 3, u"定期"_s, {}, false, false, true, false},
        {"a clicked record book", 2, 3, u"定期"_s, {.byMouse = true}, false, false, false, false},
        {"an empty reception shop lists without taking names",
         2,
         1,
         QString(),
         {},
         false,
         true,
         false,
         false},
        {"a reception shop with a value", 2, 1, u"本店"_s, {}, false, false, false, false},
    };
    // Opening and selecting exclude each other in all these cases. Where a list is held back the
    // text is mostly selected instead, but a click selects nothing, so the caret stays where the
    // user put it.
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.s.FirstActivate = c.firstActivate ? kTrue : 0;
        (c.group == 1 ? h.f.imText1[size_t(c.index)] : h.f.imText2[size_t(c.index)]).Text = c.text;
        const TextFocusRequest r = TextFocus_Rule(h.f, h.s, c.group, c.index, c.facts);
        EXPECT_EQ(r.openList, c.openList) << c.what;
        EXPECT_EQ(r.selectAll, c.selectAll) << c.what;
        EXPECT_EQ(r.listDone, c.listDone) << c.what;
        EXPECT_FALSE(r.passOn) << c.what;
    }
}

TEST(DoitFieldEntry, EnteringAFieldTrimsItAndPreparesItsEntry)
{
    // One snapshot serves all three calls, since each works on a different field. The class number
    // is the exception that keeps its blanks; the serial and the postal code lose theirs on entry.
    DoitSnapshot h;
    h.f.imText1[1].Text = u" 30 "_s;
    h.f.imText1[3].Text = u" 12 "_s;
    h.f.imText2[5].Text = u" 100-0001 "_s;
    TextFocus_Rule(h.f, h.s, 1, 1, {});
    EXPECT_EQ(h.f.imText1[1].Text, u" 30 "_s) << "the class number keeps its blanks";
    TextFocus_Rule(h.f, h.s, 1, 3, {});
    EXPECT_EQ(h.f.imText1[3].Text, u"12"_s);
    TextFocus_Rule(h.f, h.s, 2, 5, {});
    EXPECT_EQ(h.f.imText2[5].Text, u"100-0001"_s);

    // A locked plate field passes the focus on and asks for nothing else, as selecting or opening
    // a list there would have no use. The size class checked below is not part of the plate and
    // keeps the focus even when read-only.
    for (int plate : {1, 2, 3}) {
        DoitSnapshot p;
        p.f.imText1[size_t(plate)].Text = u"x"_s;
        const TextFocusRequest r = TextFocus_Rule(p.f, p.s, 1, plate, {.readOnly = true});
        EXPECT_TRUE(r.passOn) << plate;
        EXPECT_FALSE(r.openList || r.selectAll || r.alignLeft || r.caretEnd) << plate;
    }
    EXPECT_FALSE(TextFocus_Rule(h.f, h.s, 1, 4, {.readOnly = true}).passOn) << "only the plate is locked";

    // Preparations by field. The kana (2) is aligned left for entry and TextLeave_Rule answers
    // AlignRight when it is left, so the two belong together. Field 21 needs both the model check
    // and the code-field state, but unlike the codes 15 and 18 it is not shown without dashes.
    const struct {
        int index;
        bool alignLeft, caretEnd, modelCheckDue, codeFieldActive, codeWithoutDashes;
    } cases[] = {
        {2, true, false, false, false, false},  {10, false, true, false, false, false},
        {16, false, true, false, false, false}, {13, false, false, true, false, false},
        {21, false, false, true, true, false},  {15, false, false, false, true, true},
        {18, false, false, false, true, true},  {9, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        DoitSnapshot e;
        e.f.imText1[size_t(c.index)].Text = u"1"_s;
        const TextFocusRequest r = TextFocus_Rule(e.f, e.s, 1, c.index, {});
        EXPECT_EQ(r.alignLeft, c.alignLeft) << c.index;
        EXPECT_EQ(r.caretEnd, c.caretEnd) << c.index;
        EXPECT_EQ(r.modelCheckDue, c.modelCheckDue) << c.index;
        EXPECT_EQ(r.codeFieldActive, c.codeFieldActive) << c.index;
        EXPECT_EQ(r.codeWithoutDashes, c.codeWithoutDashes) << c.index;
    }
}

TEST(DoitChanges, EachCertificateFieldsChangeRule)
{
    using intake::TextChangeRule;
    // The user's address (19) feeds the base location just while baseLocationAuto is 1; with 0 or
    // 2 the change has no rule. The value matters for that field, as the fuel (12) shows: it has
    // no rule with 1 either.
    const struct {
        int index, baseLocationAuto;
        TextChangeRule rule;
        ShikibetsuTrigger trigger;
    } cases[] = {
        {0, 0, TextChangeRule::Office, ShikibetsuTrigger::ClassNo},
        {1, 0, TextChangeRule::Ident, ShikibetsuTrigger::ClassNo},
        {2, 0, TextChangeRule::Kana, ShikibetsuTrigger::Kana},
        {3, 0, TextChangeRule::None, ShikibetsuTrigger::ClassNo},
        {4, 0, TextChangeRule::Ident, ShikibetsuTrigger::Shubetsu},
        {5, 0, TextChangeRule::Ident, ShikibetsuTrigger::Yoto},
        {6, 0, TextChangeRule::Ident, ShikibetsuTrigger::Jiji},
        {7, 0, TextChangeRule::BodyShape, ShikibetsuTrigger::ClassNo},
        {12, 1, TextChangeRule::None, ShikibetsuTrigger::ClassNo},
        {19, 0, TextChangeRule::None, ShikibetsuTrigger::ClassNo},
        {19, 1, TextChangeRule::BaseLocation, ShikibetsuTrigger::ClassNo},
        {19, 2, TextChangeRule::None, ShikibetsuTrigger::ClassNo},
        {20, 0, TextChangeRule::DisplacementSign, ShikibetsuTrigger::ClassNo},
    };
    for (const auto& c : cases) {
        const intake::TextChange t = intake::TextChange_Rule(c.index, c.baseLocationAuto);
        EXPECT_EQ(t.rule, c.rule) << c.index << "/" << c.baseLocationAuto;
        // The trigger has a meaning with the Ident and Kana rules. In the other rows of the table
        // ClassNo merely fills the column and is not compared.
        if (c.rule == TextChangeRule::Ident || c.rule == TextChangeRule::Kana) {
            EXPECT_EQ(t.trigger, c.trigger) << c.index;
        }
    }
}

TEST(DoitKeys, EnterInTheModelCodesGoesBackOnARefusalAndOnFromTheClassification)
{
    // A key of 0 stands for a refused entry and leads back to the designation (13), even from the
    // classification (21), because the two codes are looked up together. After an accepted Enter
    // the classification names the size class (4) as next; the designation names nothing.
    const struct {
        int index, key;
        const char16_t* focus;
    } cases[] = {{13, 0, u"imText1(13)"},
                 {21, 0, u"imText1(13)"},
                 {13, Qt::Key_Return, u""},
                 {21, Qt::Key_Return, u"imText1(4)"}};
    for (const auto& c : cases) {
        DoitState s;
        intake::ModelCodeEnter_Next(s, c.index, c.key);
        EXPECT_EQ(Control_Text(s.Request.focus), QString::fromUtf16(c.focus)) << c.index << "/" << c.key;
    }
}

TEST(DoitFieldLeave, EachFieldsLeaveRule)
{
    // Fields that form a pair share one rule: designation and classification (13, 21) look the
    // model up, and the codes of the requester and the user (15, 18) complete their rows. Fields
    // without work on leaving must answer None, among them the address (16), whose lookup hangs on
    // a key instead.
    const struct {
        int group, index;
        TextLeaveRule rule;
    } cases[] = {
        {1, 0, TextLeaveRule::None},          {1, 2, TextLeaveRule::AlignRight},
        {1, 3, TextLeaveRule::Serial},        {1, 9, TextLeaveRule::ChassisPropose},
        {1, 13, TextLeaveRule::ModelLookup},  {1, 21, TextLeaveRule::ModelLookup},
        {1, 15, TextLeaveRule::NameRowCode},  {1, 18, TextLeaveRule::NameRowCode},
        {1, 20, TextLeaveRule::Displacement}, {1, 16, TextLeaveRule::None},
        {2, 5, TextLeaveRule::PostalCode},    {2, 7, TextLeaveRule::MailAddress},
        {2, 3, TextLeaveRule::None},          {2, 8, TextLeaveRule::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLeave_Rule(c.group, c.index), c.rule) << c.group << "/" << c.index;
}

TEST(DoitFieldLeave, AnEmptyChassisNumberTakesTheModelsProposal)
{
    // The proposal is the model without its prefix, followed by a dash: DBA-ZRE142G gives
    // ZRE142G-, ready for the serial part. Blanks count as empty and are replaced; a number
    // already typed is left alone.
    const struct {
        const char* what;
        QString chassis;
        bool autoOff;
        QString after;
    } cases[] = {
        {"empty", QString(), false, u"ZRE142G-"_s},
        {"blanks", u"  "_s, false, u"ZRE142G-"_s},
        {"typed already", u"ABC-123"_s, false, u"ABC-123"_s},
        {"proposals switched off", QString(), true, QString()},
    };
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.f.imText1[9].Text = u"DBA-ZRE142G"_s;
        h.f.imText1[8].Text = u"ニッサン"_s;
        h.f.imText1[10].Text = c.chassis;
        ChassisNo_OnLeave(h.f, c.autoOff);
        // Both sides are trimmed, so blanks around the number do not matter here.
        EXPECT_EQ(h.f.imText1[10].Text.trimmed(), c.after.trimmed()) << c.what;
    }
}

TEST(DoitChanges, RecordAndInspectionKindsCannotBeEmptiedOrZero)
{
    // A 0 clears the field quietly, while emptying it by hand beeps. The return value tells
    // whether the axles have to be worked out again, and that is so just for a record book (3)
    // with a real value; the inspection kind (4) gives false even when chosen.
    const struct {
        const char* what;
        int index;
        QString text;
        QString after;
        bool beep, axles;
    } cases[] = {
        {"a record book chosen", 3, u"定期"_s, u"定期"_s, false, true},
        {"an inspection kind chosen", 4, u"継続"_s, u"継続"_s, false, false},
        {"a record book set to 0", 3, u"0"_s, QString(), false, false},
        {"an inspection kind set to 0", 4, u"0"_s, QString(), false, false},
        {"a record book emptied", 3, QString(), QString(), true, false},
        {"an inspection kind emptied", 4, QString(), QString(), true, false},
    };
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.f.imText2[size_t(c.index)].Text = c.text;
        EXPECT_EQ(RecordKind_Change(h.f, h.s, c.index), c.axles) << c.what;
        EXPECT_EQ(h.f.imText2[size_t(c.index)].Text, c.after) << c.what;
        EXPECT_EQ(h.s.Request.beep, c.beep) << c.what;
    }
}

TEST(DoitChanges, RelativeNoiseRegulationShowsTheModelsReferenceValue)
{
    // The reference value 96 and the shown 80 differ, so it can be seen which one stands
    // afterwards.
    DoitSnapshot h;
    h.s.CurCarModel.近接排気騒音基準値 = 96;
    h.f.ImNumber3.Value = 80;
    h.f.CSComboBox1[1].Text = u"相対値規制"_s;
    EXPECT_TRUE(NoiseRegulation_Change(h.f, h.s));
    EXPECT_EQ(h.f.ImNumber3.Value, 96);
    // Set back to 80 because the first call has written 96; without this the second check could
    // not tell an untouched value from a written one.
    h.f.ImNumber3.Value = 80;
    h.f.CSComboBox1[1].Text = u"適用年度不明"_s;
    EXPECT_FALSE(NoiseRegulation_Change(h.f, h.s));
    EXPECT_EQ(h.f.ImNumber3.Value, 80) << "an absolute regulation leaves the value";
}

TEST(DoitChanges, ATickedAxleHasNoWeightAndAnyTickedBoxIsKept)
{
    // Two answers come from one click. zeroWeight concerns the clicked box and needs it ticked by
    // the user: a fill brings its own weights, which must not be set to zero. noWeightAny looks
    // over boxes 0 to 3, so clearing box 3 while box 1 is still ticked keeps it at kTrue. Box 4
    // lies in the same array but is left out of the count.
    const struct {
        const char* what;
        std::array<const char*, 5> boxes; // LvCheck1 0-3 and the dimensions box 4
        int index;
        bool filling;
        bool zeroWeight;
        int noWeightAny;
    } cases[] = {
        {"a box ticked", {"0", "0", "1", "0", "0"}, 2, false, true, kTrue},
        {"a box ticked by a fill", {"1", "0", "0", "0", "0"}, 0, true, false, kTrue},
        {"the last box cleared", {"0", "0", "0", "0", "0"}, 2, false, false, 0},
        {"a box cleared, another still ticked", {"0", "1", "0", "0", "0"}, 3, false, false, kTrue},
        {"the dimensions box is no axle box", {"0", "0", "0", "0", "1"}, 3, false, false, 0},
    };
    for (const auto& c : cases) {
        DoitFields f;
        // Sets all five boxes as they stand after the click, since the rule reads the new state of
        // the clicked box and not the one before.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            f.LvCheck1[i].Value = c.boxes[i][0] == '1' ? 1 : 0;
        const AxleBoxOutcome o = AxleBox_Click(f, c.index, c.filling);
        EXPECT_EQ(o.zeroWeight, c.zeroWeight) << c.what;
        EXPECT_EQ(o.noWeightAny, c.noWeightAny) << c.what;
    }
}

TEST(DoitChanges, MileageIsNeverNegativeAndCountsAsEnteredAfterTheLoad)
{
    // A minus sign is dropped and the amount kept, so -800 becomes 800. Zero means that nothing
    // was entered. During the load neither conclusion may be drawn, because the change comes from
    // stored data and not from the user.
    const struct {
        const char* what;
        int32_t km;
        bool loading;
        int32_t after;
        int entered;
    } cases[] = {
        {"typed", 12345, false, 12345, kTrue},
        {"typed with a minus", -800, false, 800, kTrue},
        {"emptied", 0, false, 0, 0},
        {"loaded", 12345, true, 12345, 7},
    };
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.s.FirstActivate = c.loading ? kTrue : 0;
        // 7 is neither 0 nor kTrue, so it is recognisable afterwards if the rule left the mark
        // alone.
        h.s.MileageEntered = 7; // what the load leaves stays
        h.f.imNumber2.Value = c.km;
        Mileage_Change(h.f, h.s);
        EXPECT_EQ(h.f.imNumber2.Value, c.after) << c.what;
        EXPECT_EQ(h.s.MileageEntered, c.entered) << c.what;
    }
}

TEST(DoitChanges, ASetCompletionTimeStopsTheClockAndMidnightIsNoTime)
{
    // The control's value changes for three reasons, and just the user's change may stop the
    // clock. If the clock's own writing stopped it, the time would stand still after the first
    // tick. QTime(0, 0) is a valid time in Qt, so midnight has to be turned into the null time
    // explicitly; it still counts as set by the user.
    const struct {
        const char* what;
        QTime time;
        bool loading, clock;
        QTime after;
        bool stops;
    } cases[] = {
        {"the user sets a time", QTime(17, 30), false, false, QTime(17, 30), true},
        {"the clock writes it", QTime(17, 31), false, true, QTime(17, 31), false},
        {"the load writes it", QTime(9, 0), true, false, QTime(9, 0), false},
        {"midnight", QTime(0, 0), false, false, QTime(), true},
        {"emptied", QTime(), false, false, QTime(), true},
    };
    for (const auto& c : cases) {
        DoitSnapshot h;
        h.s.FirstActivate = c.loading ? kTrue : 0;
        h.f.ImTime2 = c.time;
        EXPECT_EQ(CompletionTime_Change(h.f, h.s, c.clock), c.stops) << c.what;
        EXPECT_EQ(h.f.ImTime2, c.after) << c.what;
    }
}

TEST(DoitFieldLeave, ATypedNameChoosesItsEntryOrGivesTheShownNameBack)
{
    // The one entry the list offers here. Finding it by name or by reading is left to the caller,
    // who passes the entry found or nothing.
    const CodeEntry box{u"00002004"_s, u"箱型"_s};
    const struct {
        const char* what;
        QString typed;
        std::optional<CodeEntry> entry;
        bool chosen, sameText, beep;
        QString text, tag;
    } cases[] = {
        {"a name of the list", u"箱型"_s, box, true, true, false, u"箱型"_s, u"00002004"_s},
        {"a name found by its reading", u"はこがた"_s, box, true, false, false, u"箱型"_s, u"00002004"_s},
        {"a name the list does not hold", u"丸型"_s, std::nullopt, false, false, true, u"セダン"_s,
         u"00001001"_s},
    };
    // The field starts with the typed text but still with the tag of the earlier choice, 00001001.
    // If an entry was found, its text and tag are taken together and codeBefore keeps the old
    // code, 1. If not, the shown name comes back and the tag stays, so that text and tag never
    // name different entries. sameText tells whether the typed text already equalled the entry's
    // name.
    for (const auto& c : cases) {
        DoitState s;
        TextField field{c.typed, u"00001001"_s};
        const TypedNameOutcome o = TypedName_Leave(field, s, c.entry, u"セダン"_s);
        EXPECT_EQ(o.chosen, c.chosen) << c.what;
        EXPECT_EQ(o.sameText, c.sameText) << c.what;
        EXPECT_EQ(o.codeBefore, c.chosen ? 1 : 0) << c.what;
        EXPECT_EQ(s.Request.beep, c.beep) << c.what;
        EXPECT_EQ(field.Text, c.text) << c.what;
        EXPECT_EQ(field.Tag, c.tag) << c.what;
    }
}

TEST(DoitChanges, TheDisplacementUnitDecidesTheModelRuleTheFuelAndTheFormatQuestion)
{
    // Litres run the model rule, unless the equipment was entered already and would be
    // overwritten, and give format 0 without a question. Kilowatts bring the fuel code 6, except
    // when the fuel itself caused the click, which would otherwise set the fuel a second time.
    // They also ask for the format, but not during a lookup or the load, when nobody is there to
    // answer.
    const struct {
        const char* what;
        int unit;
        bool filling, fuelJustChosen, lookup, loading, equipEntered;
        bool modelRule;
        std::optional<int> fuel;
        bool asks;
        int formatUnit;
        bool enginesReset;
    } cases[] = {
        {"litres", 0, false, false, false, false, false, true, std::nullopt, false, 0, false},
        {"litres with the equipment entered", 0, false, false, false, false, true, false, std::nullopt, false,
         0, false},
        {"kilowatts", 1, false, false, false, false, false, false, 6, true, -1, true},
        {"kilowatts asked for by the fuel", 1, false, true, false, false, false, false, std::nullopt, true,
         -1, true},
        {"kilowatts during a car-model lookup", 1, false, false, true, false, false, false, 6, false, -1,
         true},
        {"kilowatts during the load", 1, false, false, false, true, false, false, 6, false, -1, true},
        {"a fill", 1, true, false, false, false, false, false, std::nullopt, false, -1, false},
        {"nothing chosen", -1, false, false, false, false, false, false, std::nullopt, false, -1, false},
    };
    // Two engine kinds stand in the state beforehand, so a reset is visible: the count drops to 1
    // and the first kind becomes 00009. Litres, a fill and an empty choice leave both as they are.
    for (const auto& c : cases) {
        DoitState s;
        s.CurCarModel.・燃料種類 = 6;
        s.EngineKinds[0] = u"00001"_s;
        s.EngineKindCount = 2;
        s.FirstActivate = c.loading ? kTrue : 0;
        s.EquipEntered = c.equipEntered ? kTrue : 0;
        const UnitChoicePlan p = UnitChoice_Click(s, c.unit, c.filling, c.fuelJustChosen, c.lookup);
        EXPECT_EQ(p.modelRule, c.modelRule) << c.what;
        EXPECT_EQ(p.fuelCode, c.fuel) << c.what;
        EXPECT_EQ(!p.question.isEmpty(), c.asks) << c.what;
        EXPECT_EQ(p.formatUnit, c.formatUnit) << c.what;
        EXPECT_EQ(s.EngineKindCount, c.enginesReset ? 1 : 2) << c.what;
        EXPECT_EQ(s.EngineKinds[0], c.enginesReset ? u"00009"_s : u"00001"_s) << c.what;
        // A fill still has to store the unit, although it triggers nothing else. With no unit
        // chosen the stored value is not checked.
        if (c.unit >= 0) {
            EXPECT_EQ(s.DispUnitKw, c.unit) << c.what;
        }
    }
}

// The format question after the unit: asked under its title, yes cuts the decimals (1), no keeps them
// (0); without a question the plan's format stands and nothing is asked.
TEST(DoitChanges, TheFormatQuestionDecidesTheDisplacementsFormat)
{
    intake::UnitChoicePlan asking;
    asking.question = u"小数点以下を切り捨てますか？"_s;
    for (const int answer : {int(AnsYes), int(AnsNo)}) {
        // A new prompter for each answer, since asked collects the messages and the comparison
        // expects exactly one.
        test::ScriptedPrompter prompter;
        prompter.answer(answer);
        EXPECT_EQ(intake::UnitChoiceFlow_FormatUnit(asking), answer == AnsYes ? 1 : 0);
        EXPECT_EQ(prompter.titledTexts(), QStringList{u"総排気量の書式|小数点以下を切り捨てますか？"_s});
    }
    // -1 and 0 are the formats a plan carries when it has no question. They have to come through
    // unchanged, so -1 is not turned into the 0 that stands for an answer of no.
    for (const int format : {-1, 0}) {
        test::ScriptedPrompter prompter;
        intake::UnitChoicePlan silent;
        silent.formatUnit = format;
        EXPECT_EQ(intake::UnitChoiceFlow_FormatUnit(silent), format);
        EXPECT_TRUE(prompter.asked.isEmpty());
    }
}

TEST(DoitFieldLeave, TheSerialIsReadAsANumberZeroRefusedAndANewPlateLookedUp)
{
    // Builds a plate that differs in the serial alone, so the outcome depends on that field.
    const auto plate = [](const QString& serial) {
        DoitFields f;
        f.imText1[0].Text = u"品川"_s;
        f.imText1[1].Text = u"500"_s;
        f.imText1[2].Text = u"さ"_s;
        f.imText1[3].Text = serial;
        return f;
    };
    // The plate on the screen is made by CarID_MakeFrom, not written out, so it has the form the
    // rule can compare with. The check below matters: an empty text would mean a new job, and the
    // cases with a plate on the screen would prove nothing.
    const QString shown = intake::CarID_MakeFrom(plate(u"1234"_s));
    ASSERT_FALSE(shown.isEmpty());
    // The serial is turned into a number first and compared afterwards: 01234 becomes 1234, gives
    // the plate already shown and needs no lookup, while 0012 becomes 12 and is looked up. Zero,
    // nothing and letters are refused and the field is emptied. In form mode 1, the number change,
    // a different plate is what the user wants, so it is accepted without loading another vehicle.
    const struct {
        const char* what;
        QString typed;
        int formMode;
        QString onScreen;
        SerialLeave step;
        QString after;
    } cases[] = {
        {"the plate on the screen", u"1234"_s, 0, shown, SerialLeave::Accepted, u"1234"_s},
        {"the same with leading zeros", u"01234"_s, 0, shown, SerialLeave::Accepted, u"1234"_s},
        {"another plate", u"12"_s, 0, shown, SerialLeave::LookUp, u"12"_s},
        {"a new job's plate", u"0012"_s, 0, QString(), SerialLeave::LookUp, u"12"_s},
        {"another plate in the number change", u"12"_s, 1, shown, SerialLeave::Accepted, u"12"_s},
        {"zero", u"0000"_s, 0, shown, SerialLeave::Refused, QString()},
        {"nothing", QString(), 0, shown, SerialLeave::Refused, QString()},
        {"no number", u"ab"_s, 0, shown, SerialLeave::Refused, QString()},
    };
    for (const auto& c : cases) {
        DoitFields f = plate(c.typed);
        DoitState s;
        s.FormMode = c.formMode;
        s.JobCarId = c.onScreen;
        EXPECT_EQ(Serial_Leave(f, s), c.step) << c.what;
        EXPECT_EQ(f.imText1[3].Text, c.after) << c.what;
    }
    // The default for the size class is due as long as field 4 is empty and must not replace a
    // value once there is one.
    DoitFields f;
    EXPECT_TRUE(SizeClass_DefaultDue(f));
    f.imText1[4].Text = u"普通"_s;
    EXPECT_FALSE(SizeClass_DefaultDue(f));
}

TEST(DoitPlate, UsedVehiclesHaveNoClassOrKanaAndKnownVehiclesKeepTheirPlate)
{
    // A find on the board or among the customers is enough to lock the plate, because stored rows
    // hang on that number. Form mode 1 lifts the lock even when both were found, as the number is
    // what is to be changed there. usedNew follows from the office text 中古新規 alone.
    const struct {
        const char* what;
        QString office;
        int formMode, indexFound, kokyakuFound;
        bool usedNew, locked;
    } cases[] = {
        {"a new job", u"品川"_s, 0, 0, 0, false, false},
        {"a job on the board", u"品川"_s, 0, kTrue, 0, false, true},
        {"a known customer's vehicle", u"品川"_s, 0, 0, kTrue, false, true},
        {"the number change of a known vehicle", u"品川"_s, 1, kTrue, kTrue, false, false},
        {"a used vehicle without plates", u"中古新規"_s, 0, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        DoitFields f;
        f.imText1[0].Text = c.office;
        DoitState s;
        s.FormMode = c.formMode;
        s.IndexFound = c.indexFound;
        s.KokyakuFound = c.kokyakuFound;
        const PlateLock p = RegNo_LockPlan(f, s);
        EXPECT_EQ(p.usedNew, c.usedNew) << c.what;
        EXPECT_EQ(p.locked, c.locked) << c.what;
    }
}

TEST(DoitPlate, TheNumberChangeRefusesAnIncompletePlateAndCancelsAnUnchangedOne)
{
    // Serial and kana are required, but a used vehicle without plates (中古新規) has no kana and
    // passes without it. A missing class number is refused just when box 7 is ticked. A serial of
    // one blank counts as missing.
    const struct {
        const char* what;
        QString office, classNo, kana, serial;
        bool classFirst;
        NumberChangeStep step;
    } cases[] = {
        {"a new plate", u"品川"_s, u"500"_s, u"さ"_s, u"12"_s, false, NumberChangeStep::Change},
        {"the plate before", u"品川"_s, u"500"_s, u"さ"_s, u"1234"_s, false, NumberChangeStep::Unchanged},
        {"no serial", u"品川"_s, u"500"_s, u"さ"_s, u" "_s, false, NumberChangeStep::Refused},
        {"no kana", u"品川"_s, u"500"_s, QString(), u"12"_s, false, NumberChangeStep::Refused},
        {"no kana on a used vehicle", u"中古新規"_s, QString(), QString(), u"12"_s, false,
         NumberChangeStep::Change},
        {"no class number on an old plate", u"品川"_s, QString(), u"さ"_s, u"12"_s, true,
         NumberChangeStep::Refused},
        {"no class number otherwise", u"品川"_s, QString(), u"さ"_s, u"12"_s, false,
         NumberChangeStep::Change},
    };
    for (const auto& c : cases) {
        DoitFields f;
        f.imText1[0].Text = c.office;
        f.imText1[1].Text = c.classNo;
        f.imText1[2].Text = c.kana;
        f.imText1[3].Text = c.serial;
        f.LvCheck1[7].Value = c.classFirst ? 1 : 0;
        DoitState s;
        // The number before is the four boxes joined without padding, unlike the stored form. 品川,
        // 500, さ and 1234 give exactly this text, which makes the second case unchanged.
        s.CarNoBefore = u"品川500さ1234"_s;
        EXPECT_EQ(NumberChange_Check(f, s), c.step) << c.what;
        // A refusal sends the focus to the office, the first plate field, whichever part was
        // missing.
        EXPECT_EQ(Control_Text(s.Request.focus),
                  c.step == NumberChangeStep::Refused ? u"imText1(0)"_s : QString())
            << c.what;
        // The new number is kept for an unchanged plate too, not just for a change. After a
        // refusal its content is left open here.
        if (c.step != NumberChangeStep::Refused) {
            EXPECT_EQ(s.CarNoAfter, c.office + c.classNo + c.kana + c.serial) << c.what;
        }
    }
}

TEST(DoitFocusEvents, AChoiceIsEnteredAndLeftAsAWhole)
{
    // A choice consists of several items that pass the focus among themselves. 1 means entered, -1
    // left and 0 no event. Moving between items gives one loss and one gain of focus, and both
    // must come out as 0, otherwise the leave and entry rules would run in the middle of choosing.
    const struct {
        const char* what;
        bool focusIn, entered, within;
        int step;
    } cases[] = {
        {"its first item takes the focus", true, false, true, 1},
        {"the focus moves to its other item", true, true, true, 0},
        {"an item loses the focus to the other item", false, true, true, 0},
        {"the focus goes to another field", false, true, false, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intake::ChoiceFocus_Step(c.focusIn, c.entered, c.within), c.step) << c.what;
}

} // namespace
} // namespace lm::test::doit_events_test
