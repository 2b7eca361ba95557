/*
 * Defines the logging category that the other files log under.
 */
#include "standin/Log.h"

Q_LOGGING_CATEGORY(lcStandin, "lumetra.standin")
