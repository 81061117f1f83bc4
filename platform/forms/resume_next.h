#pragma once
// Runs one step of a procedure whose failing steps are skipped: a failure is logged
// and the procedure goes on with its next step. Never lets an exception out. For steps that
// call into a hosted control, whose failures arrive as exceptions.

#include <QDebug>
#include <exception>
#include <utility>

namespace forms {

template <typename Step>
void resumeNext(const char* what, Step&& step) noexcept
{
    try {
        std::forward<Step>(step)();
    } catch (const std::exception& e) {
        qDebug() << what << "failed:" << e.what();
    } catch (...) {
        qDebug() << what << "failed";
    }
}

} // namespace forms
