// Step cases whose checks a header writes for several lengths: a length file
// registers the case of its length, which runs the check on that length or
// on every row of a shared table of that length.
#ifndef QFX_TEST_STEP_ROWS_H
#define QFX_TEST_STEP_ROWS_H

#include "steps.h"

// Registers the case Name of kernel length `length`: ns::Name(length).
#define QFX_STEPS_OF(length, ns, Name) \
  QFX_STEPS(length, Name) { ns::Name(length); }

// Registers the case Name of kernel length `length`: check(row) for each row
// of the table `rows` whose field `key` is that length (a length the table
// has no row of fails).
#define QFX_STEPS_ON_ROWS_OF(length, Name, rows, key, check)                  \
  QFX_STEPS(length, Name) {                                                   \
    int rows_of_length = 0;                                                   \
    for (const auto& row : rows)                                              \
      if (row.key == length) {                                                \
        ++rows_of_length;                                                     \
        check(row);                                                           \
      }                                                                       \
    EXPECT_GT(rows_of_length, 0) << #rows " has no row of length " << length; \
  }

// The same where the table and the check of the same name as the case are
// members of the namespace ns: ns::Name(row) on the rows of ns::rows.
#define QFX_STEPS_ON_ROWS(length, ns, rows, key, Name) \
  QFX_STEPS_ON_ROWS_OF(length, Name, ns::rows, key, ns::Name)

#endif
