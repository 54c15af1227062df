#pragma once
// The replaced-parts slip (交換部品票): the vehicle and customer at its head and the parts below, on the
// pre-printed slip or on blank A4 landscape paper with its own frames and labels. Each is one whole
// document on the open print target: the layout is loaded here and the document ended here. Parts that
// do not fit one sheet continue on the next, with the slip's line numbers starting again.

#include "recordbook/parts_list.h"
#include "recordbook/record_book_context.h"

#include <QDate>
#include <QString>

namespace lm::recordbook
{

// The head of the slip.
struct SlipHead {
    QString RegNoText;
    bool noPlates = false; // CurChukoShinki: a vehicle without plates prints no number
    QString CarNameText;
    QString model;  // 型式
    QString engine; // 原動機型式
    QString chassis;
    QDate firstRegistration;
    bool firstRegMonthInvalid = false;
    QDate reception; // 最終受付日
    QString user;
    QString address;
    QDate maintenance;       // 整備日
    QString chief;           // 整備主任者
    bool maintSaved = false; // 進捗状況1 0x80: the maintenance results were saved
};

// The head of the job's slip; the maintenance date, the chief mechanic and whether the results were
// saved only `withMaintenance`.
SlipHead SlipHead_Of(const RecordBookContext& c, bool withMaintenance);

// The pre-printed slip (layout "部品票"), rows from startRow. True when the document was delivered.
bool Print_PartsSlip(const PartsList& list, int startRow, const SlipHead& head);
// The blank-A4 slip (layout "部品票(白紙A4横)").
bool Print_PartsSlipA4(const PartsList& list, int startRow, const SlipHead& head);

} // namespace lm::recordbook
