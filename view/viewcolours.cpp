/*
 * Holds the colours in effect at start: black text on white.
 */
#include "view/viewcolours.h"

LONG cardFgColor = CLR_BLACK;
LONG cardBgColor = CLR_WHITE;
LONG deckColor = CLR_WHITE;
