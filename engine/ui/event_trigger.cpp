#include "engine/ui/event_trigger.h"

namespace engine {

bool EventTrigger::HandlesDrag() const {
  auto& self = const_cast<EventTrigger&>(*this);
  return self.Entry(PointerEventType::BeginDrag).listenerCount() + self.Entry(PointerEventType::Drag).listenerCount() +
             self.Entry(PointerEventType::EndDrag).listenerCount() >
         0;
}

}  // namespace engine
