#pragma once
// A moment as the record holds it: local time with its offset, ISO 8601, to
// the second ("2026-12-17T15:40:07+03:00").
#include <ctime>
#include <string>

std::string RecordTime(std::time_t time);
