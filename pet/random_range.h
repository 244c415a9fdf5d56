#pragma once

// A random integer from low to high, both ends included. With low above high
// the result is always high; with low equal to high nothing is drawn.
int RandomInRange(int low, int high);
