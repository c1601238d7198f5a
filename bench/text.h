// How the writers print numbers: seconds, mebibytes, sizes, ratios.
#pragma once

#include <string>

#include "results.h"

namespace bench {

std::string fmt(const char* format, double v);
std::string seconds(double s);                // "0.0042 s", "0.121 s", "2.90 s"
std::string mib(long kib);                    // "18.5 MiB", "331 MiB"
std::string size_text(long long n);           // powers of two from 2^10 written short
std::string ratio_text(const Point& p);       // solver / floor, or "—"
std::string md_escape(const std::string& s);  // a table cell: | escaped

}  // namespace bench
