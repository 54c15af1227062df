/*
 * Declares running a program chosen by number, answered as done or failed.
 */
#pragma once
enum class RunResult { Done, Failed };
RunResult Process_Run(int program);
