#pragma once
// The questions and notices about one job that its screens meet at each opening (the check before a
// results print, the certificate's paper question and issue-number notice): an answer that goes on (はい,
// OK) is kept with the job, in its board row, so that the same text is not shown again for that job, at
// the next opening or after the program starts again; a text that differs (what it names has changed) is
// shown anew, and so is one answered いいえ. The row's kept answers go with it when the job leaves the
// board. A job whose row cannot be read (none on the board, a database without the column yet) keeps its
// answer for the run (Msg_QuestionOnce).

#include <QString>

namespace lm
{

// `same` names what makes two askings the same question (the findings of a check whose text also names the
// command that runs it); empty: the text.
int JobQuestion_Once(const QString& jobId, const QString& prompt, const QString& title, int& buttons,
                     const QString& same = QString());
int JobNotice_Once(const QString& jobId, const QString& prompt, const QString& title, int buttons = 0,
                   const QString& same = QString());
// Whether the job's row keeps an answer to go on for the question `same` names (a job without a readable
// row keeps none): a step done once for the job under its value (the record book's certificate column of
// one number) is not offered again.
bool JobAnswer_Kept(const QString& jobId, const QString& same);

// The column of Fインデックス that keeps them: one "<digest>:<answer>" a kept answer, space-separated.
inline const QString kJobAnswersColumn = QStringLiteral("確認回答");

} // namespace lm
