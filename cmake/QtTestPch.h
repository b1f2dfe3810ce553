// Precompiled Qt headers for the test executables.
#pragma once
#include "QtCorePch.h"
#include <QtTest/QtTest>
