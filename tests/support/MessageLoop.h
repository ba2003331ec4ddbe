#pragma once

#include <chrono>
#include <functional>

/** Runs the message loop until `condition` holds. Returns false if the deadline passes first. */
[[nodiscard]] bool waitUntil (const std::function<bool()>& condition,
                              std::chrono::milliseconds deadline = std::chrono::seconds (20));

/** Delivers every message that has been posted so far. */
void deliverPendingMessages();
