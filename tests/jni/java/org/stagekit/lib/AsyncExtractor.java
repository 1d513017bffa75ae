package org.stagekit.lib;

/** The expansion-file extractor; it asks the library for the expansion file's key. */
public final class AsyncExtractor {
  private AsyncExtractor() {}

  public static native String getKeyValue();
}
