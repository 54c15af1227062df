#pragma once
// The one end of every reader of outside text: exchange files, line, handheld and dealer-host frames,
// the gauge's socket, card-reader records, mailed requests. Whatever error of the layers below leaves a
// reading (a store result raised as DbError, an engine error, a run-time error of a conversion or of an
// index beyond the input, any other) comes back here as the reader's fault, so that the reader refuses
// the input with its own message, keeps the input for the retry it promises, and the screen or the poll
// that called it goes on. No error of a reading reaches the application's event guard.

#include "store/db_error.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm
{

// What ended a reading.
struct InputFault {
    int number = 0;      // ErrBase + accessor result for a store error; the engine's or runtime's number
    QString source;      // the database of a store error
    QString description; // the error's own text (the table of a store error)
    bool store = false;  // a store or engine error: the input itself may be sound, a retry may take it
    // The fault as the program's current error.
    ErrState state() const { return ErrState{number, source, description}; }
};

// The first line of a refusal for the fault: a store error in the store's words (DbError_Text), any
// other its own description.
QString InputFault_Text(const InputFault& fault);

// Runs one reading; nothing when it ended by itself, else the fault that ended it. Never lets an error
// pass.
std::optional<InputFault> Input_Read(const std::function<void()>& read);

// The fault of the error being handled (inside a catch block; also for an exception_ptr).
InputFault InputFault_Of(const std::exception_ptr& error);

} // namespace lm
