/*
 * Keeps a sheet's controls in one array per control name and moves values and focus through them.
 * The constructor fixes which controls exist and their tab order from the position table; the
 * methods after it change contents only. A setter stores the new value first and then passes the
 * whole state to the control's rule, which can therefore call setters itself. Focus moves walk the
 * tab order to the first control that can take input, given the selected page and the enabled
 * frames.
 */
#include "forms/ocr/ocr_sheet_state.h"

#include "forms/ocr/ocr_entry_rules.h"
#include "forms/ocr/ocr_parties.h"

#include <algorithm>
#include <stdexcept>

namespace lm::forms
{

const QStringList& ocrPrefectureList()
{
    // Entry 0 has to stay the exact text that the ComboPrints condition compares with; if the two
    // differ, that entry prints as if it were a place.
    static const QStringList list =
        QStringLiteral("印字しない:北海道:青森県:秋田県:岩手県:宮城県:福島県:山形県:新潟県:長野県:"
                       "栃木県:群馬県:茨城県:埼玉県:千葉県:東京都:神奈川県:山梨県:静岡県:愛知県:"
                       "岐阜県:三重県:富山県:石川県:福井県:滋賀県:大阪府:京都府:奈良県:和歌山県:"
                       "兵庫県:岡山県:広島県:山口県:鳥取県:島根県:香川県:徳島県:高知県:愛媛県:"
                       "福岡県:佐賀県:長崎県:大分県:熊本県:宮崎県:鹿児島県:沖縄県")
            .split(u':');
    return list;
}

OcrSheetState::OcrSheetState(const OcrSheetTraits& traits) : traits_(&traits)
{
    QVector<print::ScreenPlace> stops;
    for (const print::ScreenPlace& p : traits.places()) {
        std::vector<OcrCtl>& v = controls_[p.control];
        std::vector<bool>& e = exists_[p.control];
        // Arrays are indexed directly by control index, so gaps in the numbering leave unused
        // slots. Indices 0 and 5 alone give six slots, and exists_ marks just those two as real.
        if (int(v.size()) <= p.index) {
            v.resize(size_t(p.index) + 1);
            e.resize(size_t(p.index) + 1, false);
        }
        OcrCtl& c = v[size_t(p.index)];
        e[size_t(p.index)] = true;
        // A panel's text column is its tooltip and its label column its fixed caption; every other
        // control's text is its caption.
        if (p.control == ocrctl::Panel) {
            c.ToolTip = p.text;
            c.Text = p.label;
        } else {
            c.Text = p.text;
        }
        c.Tag = p.tag;
        c.Visible = !p.hidden;
        c.Area = p.area;
        if (p.tab >= 0)
            stops.append(p);
    }
    // Controls with equal tab numbers keep their order in the table. Hidden ones are sorted in
    // too, since visibility can change later and canFocus() tests it at each move.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const print::ScreenPlace& a, const print::ScreenPlace& b) { return a.tab < b.tab; });
    for (const print::ScreenPlace& p : stops)
        tabOrder_.append({p.control, p.index});
    // A sheet without tabs still gets one entry, which stands for its single frame.
    FrameEnabled.assign(size_t(qMax(traits.tabCount, 1)), true);
}

bool OcrSheetState::has(const QString& control, int index) const
{
    const auto it = exists_.constFind(control);
    return it != exists_.constEnd() && index >= 0 && index < int(it->size()) && (*it)[size_t(index)];
}

const OcrCtl* OcrSheetState::find(const QString& control, int index) const
{
    return has(control, index) ? &controls_.find(control)->at(size_t(index)) : nullptr;
}

// Asking has() first matters because a gap inside the array would otherwise hand out a blank
// control that is not on the sheet.
OcrCtl& OcrSheetState::at(const QString& control, int index)
{
    if (!has(control, index))
        throw std::out_of_range(QStringLiteral("%1(%2) is no control of %3")
                                    .arg(control)
                                    .arg(index)
                                    .arg(ScreenId_Name(traits_->screen))
                                    .toStdString());
    return (*controls_.find(control))[size_t(index)];
}

const OcrCtl& OcrSheetState::at(const QString& control, int index) const
{
    return const_cast<OcrSheetState*>(this)->at(control, index);
}

QVector<int> OcrSheetState::indices(const QString& control) const
{
    QVector<int> out;
    const auto it = exists_.constFind(control);
    if (it == exists_.constEnd())
        return out;
    for (size_t i = 0; i < it->size(); ++i)
        if ((*it)[i])
            out.append(int(i));
    return out;
}

void OcrSheetState::setText1(int index, const QString& text)
{
    OcrCtl& c = at(ocrctl::Text1, index);
    // Equal text ends the call before the rule runs, so a rule that writes the same text back does
    // not start itself again. The new text is stored before the rule so that the rule reads it.
    if (c.Text == text)
        return;
    c.Text = text;
    OcrText1_Change(*this, index);
}

void OcrSheetState::setImText2(int index, const QString& text)
{
    OcrCtl& c = at(ocrctl::Box, index);
    if (c.Text == text)
        return;
    c.Text = text;
    OcrBox_Change(*this, index);
}

void OcrSheetState::setCheck(const QString& control, int index, int value)
{
    OcrCtl& c = at(control, index);
    if (c.Value == value)
        return;
    c.Value = value;
    // Only these three groups have a rule; a check value of another group is just stored.
    if (control == ocrctl::Kind)
        OcrKind_Click(*this, index);
    else if (control == ocrctl::Check1)
        OcrCheck1_Click(*this, index);
    else if (control == ocrctl::Check2)
        OcrCheck2_Click(*this, index);
}

void OcrSheetState::setCheckEnabled(const QString& control, int index, bool enabled)
{
    at(control, index).Enabled = enabled;
}

void OcrSheetState::setSSPanel5Caption(int index, const QString& caption)
{
    if (index == 1)
        Change.Prompt = caption;
}

void OcrSheetState::setLabel5Caption(int index, const QString& caption)
{
    if (index >= 0 && index < int(Change.Label5.size()))
        Change.Label5[size_t(index)] = caption;
}

void OcrSheetState::setImText5(int index, const print::OcrFieldSetup& setup)
{
    if (index >= 0 && index < int(Change.ImText5.size()))
        Change.ImText5[size_t(index)] = setup;
}

void OcrSheetState::setImNumber5(int index, bool visible, double value)
{
    // Visibility belongs to the number fields together, so it is taken over even when the index is
    // out of range, and the last call decides it.
    Change.NumbersVisible = visible;
    if (index >= 0 && index < int(Change.ImNumber5.size()))
        Change.ImNumber5[size_t(index)] = value;
}

bool OcrSheetState::onSelectedPage(const OcrControlRef& c) const
{
    const OcrCtl* ctl = find(c.control, c.index);
    if (!ctl || ctl->Area == u'X' || traits_->tabCount <= 1)
        return true;
    // The area digit is the page number: area '1' is shown while Tab is 1.
    return ctl->Area.digitValue() == Tab;
}

bool OcrSheetState::canFocus(const OcrControlRef& c) const
{
    const OcrCtl* ctl = find(c.control, c.index);
    if (!ctl || !ctl->Enabled || !ctl->Visible)
        return false;
    // Controls outside the tabs skip the page and frame tests, so they can take the focus even
    // while MainAreaEnabled is false.
    if (ctl->Area == u'X')
        return true;
    if (!MainAreaEnabled || !onSelectedPage(c))
        return false;
    const int page = traits_->tabCount <= 1 ? 0 : ctl->Area.digitValue();
    return page < 0 || page >= int(FrameEnabled.size()) || FrameEnabled[size_t(page)];
}

OcrControlRef OcrSheetState::nextInTabOrder(const OcrControlRef& from, bool forward) const
{
    const int n = int(tabOrder_.size());
    if (n == 0)
        return {};
    int pos = int(tabOrder_.indexOf(from));
    // From a control that is not in the order, forward starts before the first entry and backward
    // after the last, so the first step lands on entry 0 or n - 1.
    if (pos < 0)
        pos = forward ? -1 : n;
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second remainder keeps backward steps in range: with n = 5 and pos =
        // 0, one step back gives -1, then 4. The last step returns to the starting control, which
        // is the result if no other can take the focus.
        const int i = ((pos + (forward ? step : -step)) % n + n) % n;
        if (canFocus(tabOrder_[i]))
            return tabOrder_[i];
    }
    return {};
}

void OcrSheetState::focusNext(const OcrControlRef& from, bool forward)
{
    const OcrControlRef next = nextInTabOrder(from, forward);
    // When no control can take the focus, the earlier request stays in place.
    if (next.valid())
        Focus = next;
}

} // namespace lm::forms
