#pragma once
// One field of a CSV file as RFC 4180 writes it, shared by every CSV the
// program makes (the tables, the planner's results, a piece's results).

#include <string>

// `field` as it is when it holds no comma, quote or line end; otherwise in
// quotes, each quote doubled.
std::string csvField(const std::string &field);
