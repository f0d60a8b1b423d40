#pragma once
// The processor time the calling thread has used: what a piece of work cost, however long other
// programs kept it waiting for a core. Only differences on one thread mean anything.

#include <chrono>

std::chrono::nanoseconds ThreadProcessorTime();
