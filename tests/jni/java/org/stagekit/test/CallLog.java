package org.stagekit.test;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made into the Java side, as "method(argument)" lines, in order. */
public final class CallLog {
  private static final List<String> calls = new ArrayList<>();

  private CallLog() {}

  public static synchronized void record(String line) {
    calls.add(line);
  }

  /** Returns the lines recorded so far and forgets them. */
  public static synchronized String[] take() {
    String[] lines = calls.toArray(new String[0]);
    calls.clear();
    return lines;
  }
}
