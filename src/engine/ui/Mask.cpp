/*
 * Makes Mask known as a component; the role set in its constructor does the rest.
 */
#include "engine/ui/Mask.h"

REGISTER_COMPONENT(Mask);
