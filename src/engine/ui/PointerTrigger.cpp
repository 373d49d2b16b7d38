/*
 * Registers PointerTrigger, whose forwarding is all inline in its header.
 */
#include "engine/ui/PointerTrigger.h"

REGISTER_COMPONENT(PointerTrigger);
