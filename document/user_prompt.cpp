/*
 * Fills a message from string ids and keeps the ids beside the texts; an id without a string gives
 * an empty text, and caption id 0 is not looked up.
 */
#include "document/user_prompt.h"

#include "document/string_table.h"

namespace tessel {

tagMessage MessageFromTable(int textId, int captionId, MessageIcon icon) {
    tagMessage message;
    message.textId = textId;
    message.text = std::string(LoadString(textId).value_or(""));
    message.captionId = captionId;
    if (captionId != 0) message.caption = std::string(LoadString(captionId).value_or(""));
    message.icon = icon;
    return message;
}

}  // namespace tessel
