/*
 * Turns whatever exception ends a reading into an InputFault value. Input_Read runs the callable
 * and hands anything it throws to InputFault_Of, which rethrows it to sort it by type. Store and
 * engine errors are marked there with store = true, and that mark alone decides whether
 * InputFault_Text uses the store's wording or the fault's own description.
 */
#include "store/input_boundary.h"

#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/job_db.h"
#include "store/write_check.h"

namespace lm
{

namespace
{

// The runtime's own wording of the errors a conversion raises.
QString runtimeText(int number)
{
    switch (number) {
    case vb::ErrInvalidCall:
        return QStringLiteral("プロシージャの呼び出し、または引数が不正です｡");
    case vb::ErrOverflow:
        return QStringLiteral("オーバーフローしました｡");
    case vb::ErrSubscriptOutOfRange:
        return QStringLiteral("インデックスが有効範囲にありません｡");
    case vb::ErrDivisionByZero:
        return QStringLiteral("0 で除算しました｡");
    case vb::ErrTypeMismatch:
        return QStringLiteral("型が一致しません｡");
    default:
        return QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです｡");
    }
}

} // namespace

QString InputFault_Text(const InputFault& fault)
{
    return fault.store ? DbError_Text(fault.state()) : fault.description;
}

InputFault InputFault_Of(const std::exception_ptr& error)
{
    // The first matching handler wins, so std::exception has to stay below the specific types:
    // placed earlier, it would take any of them derived from it and lose their number and source.
    try {
        std::rethrow_exception(error);
    } catch (const DbError& e) {
        return InputFault{e.number(), e.source(), e.description(), true};
    } catch (const WriteFailed& e) {
        // The names come from the shared store state, not from the exception, so convert the error
        // before another store call can change them.
        return InputFault{ErrBase + e.result, storeState().AccDbName, storeState().AccTblName, true};
    } catch (const dao::DaoError& e) {
        return InputFault{e.number(), storeState().AccDbName, e.description(), true};
    } catch (const vb::VbError& e) {
        return InputFault{e.number(), QString(),
                          QStringLiteral("実行時エラー '%1': ").arg(e.number()) + runtimeText(e.number())};
    } catch (const std::exception& e) {
        return InputFault{0, QString(), QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return InputFault{0, QString(), QStringLiteral("予期しないエラーが発生しました｡")};
    }
}

std::optional<InputFault> Input_Read(const std::function<void()>& read)
{
    try {
        read();
        return std::nullopt;
    } catch (...) {
        return InputFault_Of(std::current_exception());
    }
}

} // namespace lm
