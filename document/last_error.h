// The message that a document error code gives the user.
#pragma once

#include "document/user_prompt.h"

#include <cstdint>
#include <optional>

namespace tessel {

// Empty for the codes that need no message: none, a question the user already answered, a file
// that is not a layout. stitchLimit fills the message of too many stitches.
std::optional<tagMessage> LastErrorMessage(std::int32_t code, int stitchLimit);

}  // namespace tessel
