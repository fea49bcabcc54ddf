/*
 * Claims drags only while some drag entry has a listener; otherwise an ancestor can take them.
 */
#include "engine/ui/event_trigger.h"

namespace engine {

bool EventTrigger::HandlesDrag() const {
  return Entry(PointerEventType::BeginDrag).listenerCount() + Entry(PointerEventType::Drag).listenerCount() +
             Entry(PointerEventType::EndDrag).listenerCount() >
         0;
}

}  // namespace engine
